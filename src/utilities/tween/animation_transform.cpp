/*
 * Builds routines that move, scale or turn an object. Each factory fixes a getter and a setter at
 * compile time and hands the pair to `tween::run`, which reads the start after a step's pause and
 * then writes each frame. `Triple` mixes vectors directly, while `Rotation` reads and stores
 * angles but blends quaternions.
 */
#include "utilities/tween/animation_transform.h"

#include "utilities/tween/tween_run.h"

#include <glm/gtc/quaternion.hpp>

namespace Utilities::AnimationTransform {

using engine::Object;
using engine::Routine;
using engine::Vec3;

namespace {

template <auto get, auto set>
struct Triple {
    engine::Ref<Object> object;

    Vec3 read() const { return std::invoke(get, *object); }
    float distance(Vec3 target) const { return glm::distance(read(), target); }
    void write(Vec3 start, Vec3 target, float fraction) const {
        std::invoke(set, *object, glm::mix(start, target, fraction));
    }
};

Quaternion blend(Quaternion start, Quaternion target, float fraction) {
    // A quaternion and its negation are one rotation; the nearer of the two is the shorter way.
    if (glm::dot(start, target) < 0) target = -target;
    // A straight blend of two unit quaternions is shorter than 1 between its ends, so it must be
    // normalized to be a rotation again.
    return glm::normalize(glm::lerp(start, target, fraction));
}

template <auto get, auto set>
struct Rotation {
    engine::Ref<Object> object;

    Vec3 angles() const { return wrappedAngles(std::invoke(get, *object)); }
    Quaternion read() const { return rotationOf(angles()); }
    // The target is not wrapped and the gap is not taken the short way: from 350 to 10 about one
    // axis counts as 340, so at speed 340 the visible turn of 20 degrees takes a whole second.
    float distance(Vec3 target) const { return glm::distance(angles(), target); }
    float distance(Quaternion target) const { return distance(anglesOf(target)); }
    void write(Quaternion start, Quaternion target, float fraction) const {
        // The setter takes Euler angles, so the blend is converted back on each write.
        std::invoke(set, *object, anglesOf(blend(start, target, fraction)));
    }
    // The last write of a step passes exactly 1, so the equality test below is reliable.
    void write(Quaternion start, Vec3 target, float fraction) const {
        // The trip through a quaternion would leave a quarter turn slightly off.
        if (fraction == 1)
            std::invoke(set, *object, wrappedAngles(target));
        else
            write(start, rotationOf(target), fraction);
    }
};

using WorldRotation = Rotation<worldAngles, setWorldAngles>;
using LocalRotation = Rotation<&Object::localAngles, &Object::setLocalAngles>;

} // namespace

Routine SetPosition(Object& target, Sequence<Vec3> sequence) {
    return tween::run(Triple<&Object::position, &Object::setPosition>{target}, std::move(sequence));
}

Routine SetLocalPosition(Object& target, Sequence<Vec3> sequence) {
    return tween::run(Triple<&Object::localPosition, &Object::setLocalPosition>{target}, std::move(sequence));
}

Routine SetScale(Object& target, Sequence<Vec3> sequence) {
    return tween::run(Triple<&Object::localScale, &Object::setLocalScale>{target}, std::move(sequence));
}

Routine SetRotation(Object& target, Sequence<Quaternion> sequence) {
    return tween::run(WorldRotation{target}, std::move(sequence));
}

// The sequence's type selects the overloads of `distance` and `write`, here those for angles.
Routine SetRotation(Object& target, Sequence<Vec3> sequence) {
    return tween::run(WorldRotation{target}, std::move(sequence));
}

Routine SetLocalRotation(Object& target, Sequence<Quaternion> sequence) {
    return tween::run(LocalRotation{target}, std::move(sequence));
}

Routine SetLocalRotation(Object& target, Sequence<Vec3> sequence) {
    return tween::run(LocalRotation{target}, std::move(sequence));
}

} // namespace Utilities::AnimationTransform
