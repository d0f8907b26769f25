/*
 * Each question about a text is turned by `blockWithin` into a block to shape, with the box as its
 * limit. Three letterings keep the results apart: without bounds, wrapped at a width, and as
 * shown, so that measuring does not disturb what is drawn.
 */
#include "engine/ui/text.h"

#include "engine/screen.h"
#include "engine/ui/markup.h"

namespace engine::ui {
namespace {

/// Keeps rounding from wrapping a text that was given just the width it asked for.
constexpr float slack = 1;

float shareBefore(TextAlign align) {
    if (align == TextAlign::Left) return 0;
    return align == TextAlign::Right ? 1 : 0.5F;
}

// `Stretch` centres the lines, as they have no height to stretch.
float shareBefore(Align align) {
    if (align == Align::Start) return 0;
    return align == Align::End ? 1 : 0.5F;
}

} // namespace

Text::Text(std::string words, const TextStyle& style)
    : text(std::move(words)), size(style.size), typeface(style.typeface), align(style.align),
      wrap(style.wrap), outline(style.outline) {
    color = style.color;
}

platform::TextBlock Text::blockWithin(Vec2 box) const {
    platform::TextBlock block{.text = text,
                              .language = language.empty() ? screen().language : language,
                              .typeface = typeface,
                              .align = align,
                              .size = size,
                              .smallestSize = bestFit && box.y > 0 ? size * theme::smallestFit : 0,
                              .wrap = wrap,
                              // Whole units, so that the jitter of a moving element shapes nothing anew.
                              .box = {std::round(box.x), std::round(box.y)}};
    // Tags go first, or the balancing would measure them as letters.
    if (markup) applyMarkup(block);
    if (balanced && block.wrap && block.box.x > 0) block.box.x = balancedWidth(block);
    return block;
}

float Text::balancedWidth(platform::TextBlock trial) const {
    // The height of the box plays no part, so that measuring and drawing share one search.
    trial.smallestSize = 0;
    trial.box.y = 0;
    // Any change of text, style or width makes the block differ and starts a new search.
    if (trial == balancedFor_) return balancedWidth_;
    balancedFor_ = trial;
    // Halves the interval between a width that is too narrow and one that serves. From 400 it
    // tries 200, and if that needs no more height it goes on to 100, or else to 300. `wide` holds
    // a width that passed, or the full one, so it is the result.
    const float height = platform::TextLayout(trial).size().y;
    float narrow = 0, wide = trial.box.x;
    while (wide - narrow > 2) {
        trial.box.x = std::round((narrow + wide) / 2);
        const platform::TextLayout layout(trial);
        (layout.fits() && layout.size().y <= height + slack ? wide : narrow) = trial.box.x;
    }
    return balancedWidth_ = wide;
}

float Text::naturalWidth() {
    unbounded_.set(blockWithin({}));
    return std::ceil(unbounded_.size().x) + slack;
}

float Text::naturalHeight(float width) {
    // `naturalWidth` has to be called first even if the text does not wrap, because it fills
    // `unbounded_`, which is read below.
    const bool breaks = naturalWidth() - slack > width && wrap;
    if (breaks) wrapped_.set(blockWithin({width, 0}));
    return std::ceil((breaks ? wrapped_ : unbounded_).size().y);
}

bool Text::showsWhole() {
    const Vec2 room = element().laidOutSize();
    shown_.set(blockWithin(room));
    // An empty text counts as whole in any room, while any other fails in a room of less than one
    // unit.
    return text.empty() ||
           (room.x >= 1 && room.y >= 1 && shown_.layout().fits() && shown_.layout().missingGlyphs() == 0);
}

Rect Text::shownArea(const Rect& area) {
    shown_.set(blockWithin(area.size()));
    const Vec2 size = shown_.size();
    const Vec2 spare = area.size() - size;
    // With 200 to spare, a right-aligned text starts 200 from the left edge and a centred one 100.
    const Vec2 topLeft{area.min.x + spare.x * shareBefore(align),
                       area.max.y - spare.y * shareBefore(verticalAlign)};
    return {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
}

void Text::draw(const Painter& painter, const Rect& area) {
    // A text that is skipped here leaves `shown_` as it was last set.
    if (text.empty() || !painter.clip.overlaps(painter.toScreen.bounds(area))) return;
    const Rect lines = shownArea(area);
    shown_.draw(painter, {lines.min.x, lines.max.y}, {color, theme::ink, outline});
}

} // namespace engine::ui
