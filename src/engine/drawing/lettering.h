#pragma once

#include "engine/drawing/painter.h"
#include "platform/media/text_layout.h"

#include <optional>

namespace engine {

/// A text that is shaped when first measured and painted when first drawn, and again only after a change.
class Lettering {
public:
    struct Ink {
        Color color;
        Color outlineColor;
        float outline = 0; ///< Its width, as a share of the font size.
    };

    /// A text that does not fit its box is cut short with an ellipsis.
    void set(platform::TextBlock block);
    const platform::TextLayout& layout();
    Vec2 size();
    void draw(const Painter& painter, Vec2 topLeft, const Ink& ink);

private:
    struct Print {
        platform::TextInk ink;
        float density = 0;
        platform::Texture texture;
        Vec2 offset;
    };

    platform::TextBlock block_;
    std::optional<platform::TextLayout> layout_;
    Vec2 size_;
    std::optional<Print> print_;
};

} // namespace engine
