#pragma once

#include "engine/ui/canvas.h"

#include <functional>

namespace Utilities {

enum class TypeRatio { WidthToHeight = 0, HeightToWidth = 1 };

/// Decides from the screen's shape, once before its first frame, how far a canvas scales by width or height.
class CanvasScalerCurve final : public engine::Component {
public:
    explicit CanvasScalerCurve(std::function<float(float)> curve, TypeRatio type = TypeRatio::WidthToHeight)
        : RatioType(type), Curve(std::move(curve)) {}

    /// When absent, the canvas on its own object.
    engine::Ref<engine::ui::Canvas> Canvas;
    TypeRatio RatioType;
    /// The ratio of the screen's sides that it found.
    float Ratio = 0;
    /// From that ratio to the canvas's `match`: 0 for the width, 1 for the height.
    std::function<float(float)> Curve;

private:
    void onFirstFrame() override;
};

} // namespace Utilities
