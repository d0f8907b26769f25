#pragma once

#include "engine/drawing/lettering.h"
#include "engine/ui/graphic.h"
#include "engine/ui/theme.h"

namespace engine::ui {

/// A text in a rectangle. One that is too large shrinks, and at last ends in an ellipsis.
class Text final : public Graphic, public Measured {
public:
    explicit Text(std::string words = {}, const TextStyle& style = theme::body);

    std::string text;
    /// Of the font; with `bestFit`, the largest.
    float size;
    Typeface typeface;
    TextAlign align;
    Align verticalAlign = Align::Centre;
    bool wrap;
    float outline;
    bool bestFit = true;
    /// Whether a wrapped text takes the narrowest width that needs no more lines, so that its last line
    /// is not a lone word.
    bool balanced = false;
    /// Whether `<color=#RRGGBB>` is a tag. A player's text goes into markup through `escapeMarkup`.
    bool markup = false;
    /// When not empty, the language that the text is in, whatever that of the screen.
    std::string language;

    /// Whether all of it shows in its rectangle as last laid out, with a glyph for every letter.
    bool showsWhole();
    /// Its lines, as last laid out to be shown.
    std::vector<std::string> shownLines() { return shown_.layout().lines(); }
    /// Where its lines lie within `area`, the rectangle that it is laid out in.
    Rect shownArea(const Rect& area);

    float naturalWidth() override;
    float naturalHeight(float width) override;
    void draw(const Painter& painter, const Rect& area) override;

private:
    platform::TextBlock blockWithin(Vec2 box) const;
    float balancedWidth(platform::TextBlock trial) const;

    Lettering unbounded_;
    Lettering wrapped_;
    Lettering shown_;
    // Finding the balanced width shapes the text several times, so it is done once for each block.
    mutable platform::TextBlock balancedFor_;
    mutable float balancedWidth_ = 0;
};

} // namespace engine::ui
