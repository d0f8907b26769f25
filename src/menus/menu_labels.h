#pragma once

#include "engine/component.h"

namespace Tessavon {

/// Writes the version of the app into the text on its object.
class Version final : public engine::Component {
private:
    void onFirstFrame() override;
};

/// Fades the text on its object in while a newer version of the game is published.
class UpdateGame final : public engine::Component {
private:
    void onFirstFrame() override;
    void onFrame() override;
};

} // namespace Tessavon
