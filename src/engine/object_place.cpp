/*
 * Works out world places on demand by walking up the parents; nothing is cached, so moving a
 * parent leaves its children's fields untouched. The world setters convert into the parent's space
 * and end in the local setters, which have the colliders of the whole subtree reshaped when a
 * value really changed.
 */
#include "engine/contacts/collider.h"
#include "engine/object.h"

namespace engine {

Object& Object::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) tellCollidersMoved();
    return *this;
}

Object& Object::setLocalAngles(Vec3 degrees) {
    // The turns about x and y are stored, but they do not reach the colliders.
    if (std::exchange(localAngles_, degrees).z != degrees.z) tellCollidersMoved();
    return *this;
}

// Scale leaves the object's own colliders alone; it only moves the children.
Object& Object::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) == scale) return *this;
    for (Object* child : children_)
        child->tellCollidersMoved();
    return *this;
}

Vec3 Object::position() const {
    Vec3 position = localPosition_;
    for (const Object* above = parent_; above; above = above->parent_) {
        const Vec3 scaled = position * above->localScale_;
        // Scale, then turn, then shift: a local (1, 0) under a parent at (5, 0) with scale 2 and
        // angle 90 becomes (2, 0), (0, 2) and finally (5, 2).
        position = Vec3(Pose({}, above->localAngles_.z).turn(scaled), scaled.z) + above->localPosition_;
    }
    return position;
}

Object& Object::setPosition(Vec3 position) {
    if (!parent_) return setLocalPosition(position);
    const Vec3 offset(parent_->pose().toLocal(position), position.z - parent_->position().z);
    const Vec3 scale = parent_->scale();
    // A parent scaled to 0 cannot be undone, so that axis gets 0 instead of an infinite place.
    const auto unscaled = [](float length, float factor) { return factor == 0 ? 0 : length / factor; };
    return setLocalPosition(
        {unscaled(offset.x, scale.x), unscaled(offset.y, scale.y), unscaled(offset.z, scale.z)});
}

float Object::angle() const {
    return localAngles_.z + (parent_ ? parent_->angle() : 0);
}

Object& Object::setAngle(float degrees) {
    return setLocalAngles({localAngles_.x, localAngles_.y, degrees - (parent_ ? parent_->angle() : 0)});
}

Vec3 Object::scale() const {
    return parent_ ? localScale_ * parent_->scale() : localScale_;
}

void Object::tellCollidersMoved() {
    forEachInTree([](const Object& object) {
        for (Collider* collider : object.colliders_)
            collider->reshape();
    });
}

} // namespace engine
