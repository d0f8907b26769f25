#pragma once

#include "engine/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "utilities/tween/set_value.h"

/// Tweens of a colour. Each builds a routine and reads nothing until that is started; the caller stops it
/// before destroying the target.
namespace Utilities::AnimationColor {

/// The largest difference in any of the four channels, by which a colour's speed is measured.
float DeltaColor(engine::Color colorStart, engine::Color colorFinish);

engine::Routine SetColor(engine::ui::Graphic& target, Sequence<engine::Color> sequence);
engine::Routine SetColor(engine::SpriteRenderer& target, Sequence<engine::Color> sequence);

/// Red, green and blue are held at what they were when the step's pause ended.
engine::Routine SetAlpha(engine::ui::Graphic& target, Sequence<float> sequence);
engine::Routine SetAlpha(engine::SpriteRenderer& target, Sequence<float> sequence);

} // namespace Utilities::AnimationColor
