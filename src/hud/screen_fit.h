#pragma once

#include "engine/vocabulary.h"

// Components that adapt what was drawn for the reference screen, or for an endless table.

namespace Tessavon {

/// Keeps an element that stretches across the screen as wide as the reference screen would be at this height.
class FitWidth final : public Component {
    void onFirstFrame() override { onFrame(); }
    void onFrame() override;
};

/// Scales an element's offsets once, as the screen is wider or higher than the reference.
class ScalerPos final : public Component {
    void onFirstFrame() override;
};

/// Lets the text on its object, if there is one, shrink from `fontSize` until it fits.
class TextHeight final : public Component {
public:
    explicit TextHeight(float largestSize = 40) : fontSize(largestSize) {}

private:
    void onFirstFrame() override;

    float fontSize;
};

/// Sizes the tiled picture on its object to the table. The object lies a quarter turn round, at `scale`.
class SetTableSize final : public Component {
public:
    static constexpr float scale = 0.2F;

private:
    void onFirstFrame() override;
};

} // namespace Tessavon
