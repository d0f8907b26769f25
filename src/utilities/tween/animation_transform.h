#pragma once

#include "utilities/math/rotation.h"
#include "utilities/tween/set_value.h"

/// Tweens of an object's place. Each builds a routine and reads nothing until that is started; the caller
/// stops it before destroying the target.
namespace Utilities::AnimationTransform {

engine::Routine SetPosition(engine::Object& target, Sequence<engine::Vec3> sequence);
engine::Routine SetLocalPosition(engine::Object& target, Sequence<engine::Vec3> sequence);
/// The object's own scale.
engine::Routine SetScale(engine::Object& target, Sequence<engine::Vec3> sequence);

/// Rotations go the shorter way round. A speed is measured between Euler angles from 0 to 360, except that
/// a target given as angles counts as it stands: from −90 to −90 is a distance of 360.
engine::Routine SetRotation(engine::Object& target, Sequence<Quaternion> sequence);
engine::Routine SetRotation(engine::Object& target, Sequence<engine::Vec3> sequence);
engine::Routine SetLocalRotation(engine::Object& target, Sequence<Quaternion> sequence);
engine::Routine SetLocalRotation(engine::Object& target, Sequence<engine::Vec3> sequence);

} // namespace Utilities::AnimationTransform
