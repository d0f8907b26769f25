#pragma once

#include "engine/component.h"
#include "engine/drawing/lettering.h"

namespace engine {

/// A line of bold, outlined text in the world, centred on its object. It is never read as markup.
class WorldText final : public Component {
public:
    explicit WorldText(std::string words = {}, float fontSize = 0.4F, int order = 0)
        : text(std::move(words)), size(fontSize), sortingOrder(order) {}

    std::string text;
    /// Of the font, in the object's units.
    float size;
    /// Shared with the sprites; a text is drawn after those of its own order.
    int sortingOrder;
    /// Its opacity fades the outline too.
    Color color;
    Color outlineColor = Color::hex(0x24160C);

    void draw(const Painter& painter);

private:
    void onCreate() override;

    Lettering lettering_;
};

} // namespace engine
