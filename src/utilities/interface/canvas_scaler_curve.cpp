#include "utilities/interface/canvas_scaler_curve.h"

#include "engine/screen.h"

namespace Utilities {

void CanvasScalerCurve::onFirstFrame() {
    if (!Canvas) Canvas = object().find<engine::ui::Canvas>();
    if (!Canvas) return;
    const engine::Vec2 size = engine::screen().size();
    switch (RatioType) {
    case TypeRatio::WidthToHeight: Ratio = size.x / size.y; break;
    case TypeRatio::HeightToWidth: Ratio = size.y / size.x; break;
    }
    Canvas->match = Curve(Ratio);
}

} // namespace Utilities
