#pragma once

#include "engine/ref.h"

namespace engine {

class Collider;
class Object;

/// Lets a component hear of the contacts of its object's colliders, during fixed steps.
///
/// Any change to a collider (moved, reshaped, put on another layer, switched off, destroyed) ends all
/// its contacts in the next step; those that still hold then begin anew, after the ends. An inactive
/// object hears nothing: the ends it is owed reach it when it is active again.
class ContactListener {
public:
    virtual void onContactBegin(Collider& /*other*/) {}
    /// On each later step while the contact lasts, moving or not.
    virtual void onContactStay(Collider& /*other*/) {}
    /// `other` is absent when that object was destroyed.
    virtual void onContactEnd(Ref<Object> /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace engine
