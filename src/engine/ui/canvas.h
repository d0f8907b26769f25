#pragma once

#include "engine/ui/element.h"

namespace engine {
class Painter;
}

namespace engine::ui {

/// The root of a tree of elements; it covers the screen. Canvases do not nest.
class Canvas final : public Component {
public:
    /// The screen on which one unit is one pixel.
    static inline const Vec2 referenceSize{2280, 1080};
    /// Unless `match` is set, a canvas is scaled to be at least this many units wide and high.
    static inline const Vec2 smallestSize{1920, 1080};

    explicit Canvas(int order = 0) : sortingOrder(order) {}

    /// Higher orders lie in front.
    int sortingOrder;
    /// When set, the scale follows the reference size: its width at 0, its height at 1.
    std::optional<float> match;

    float pixelsPerUnit() const;

private:
    void onCreate() override;
};

/// Places every shown element for the present screen, and gives the canvases' own, back to front.
std::vector<Element*> layOutCanvases();
void drawCanvases(const Painter& painter);
/// The foremost control or solid element at a point of the screen; null where the world shows.
Element* elementAt(Vec2 screenPoint);

} // namespace engine::ui
