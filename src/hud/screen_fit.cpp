/*
 * Fits elements and the table picture to the actual screen and table size. Screen sizes are first
 * converted to canvas units, so that they compare with the reference screen. `FitWidth` repeats
 * its work each frame and follows a resize, while the others act on their first frame alone.
 */
#include "hud/screen_fit.h"

#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "state/base.h"

#include <fmt/format.h>

#include <cmath>

namespace Tessavon {

namespace {

namespace ui = engine::ui;

// The reference screen.
const float originalW = ui::Canvas::referenceSize.x;
const float originalH = ui::Canvas::referenceSize.y;

/// In the units of the canvas that `object` lies on.
Vec2 screenSizeFor(const Object& object) {
    // The canvas sits on the topmost parent, which must carry one.
    const Object* root = &object;
    while (root->parent())
        root = root->parent();
    return engine::screen().size() / root->get<ui::Canvas>().pixelsPerUnit();
}

/// The whole cells across a table of this half size, and a rim, in the units of the table's picture.
float tableExtent(float halfSize) {
    constexpr float rim = 2;
    // A half size of 5.5 gives 11 cells, 11 / 0.2 = 55 units, and 57 with the rim.
    return std::trunc(2 * halfSize) / SetTableSize::scale + rim;
}

} // namespace

void FitWidth::onFrame() {
    const Vec2 screen = screenSizeFor(object());
    // If the reference were 1600 by 900, a screen of 1000 by 900 would give 300 on each side. On a
    // wider screen the reach is negative and the element is narrower than the screen.
    const float reach = (originalW * screen.y / originalH - screen.x) / 2;
    auto& element = object().get<ui::Element>();
    element.offsetMin = {-reach, 0};
    element.offsetMax = {reach, 0};
}

void ScalerPos::onFirstFrame() {
    auto& element = object().get<ui::Element>();
    platform::logInfo(fmt::format("({:.2f}, {:.2f})|({:.2f}, {:.2f})", element.offsetMin.x,
                                  element.offsetMin.y, element.offsetMax.x, element.offsetMax.y));
    const Vec2 factor = screenSizeFor(object()) / Vec2(originalW, originalH);
    // Multiplied in place, so a second run would scale the offsets again.
    element.offsetMin *= factor;
    element.offsetMax *= factor;
}

void TextHeight::onFirstFrame() {
    auto* text = object().find<ui::Text>();
    if (!text) return;
    text->bestFit = true;
    text->size = fontSize;
}

void SetTableSize::onFirstFrame() {
    const Vec2 endless{1000};
    // X and Y are swapped because the picture lies a quarter turn round.
    const Vec2 limited{tableExtent(Base.tableSizeNomberY), tableExtent(Base.tableSizeNomberX)};
    object().get<engine::SpriteRenderer>().tiledSize =
        Base.options[RuleOption::LimitedTable] ? limited : endless;
}

} // namespace Tessavon
