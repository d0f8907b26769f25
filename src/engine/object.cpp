#include "engine/object.h"

#include "engine/contacts/collider.h"
#include "engine/containers.h"
#include "engine/world.h"

#include <stdexcept>

namespace engine {

Object& Object::setName(std::string name) {
    if (alive()) world().objects.byName_.move(*this, name_, name);
    name_ = std::move(name);
    return *this;
}

Object& Object::setTag(std::string tag) {
    if (alive()) world().objects.byTag_.move(*this, tag_, tag);
    tag_ = std::move(tag);
    return *this;
}

Object& Object::setLayer(int layer) {
    checkedIndex(layer, Contacts::layerCount);
    if (std::exchange(layer_, layer) == layer) return *this;
    for (Collider* collider : colliders_)
        collider->reportChange();
    return *this;
}

Object& Object::setActive(bool on) {
    if (std::exchange(switchedOn_, on) != on) refreshActive();
    return *this;
}

// The whole tree changes state before any hook runs, so that no hook sees half of it.
void Object::refreshActive() {
    std::vector<Component*> affected;
    spreadActive(affected);
    for (Component* component : affected)
        component->catchUp();
}

void Object::spreadActive(std::vector<Component*>& affected) {
    const bool active = switchedOn_ && !dying_ && (!parent_ || parent_->active_);
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (Object* child : children_)
        child->spreadActive(affected);
}

void Object::destroy() {
    if (std::exchange(dying_, true)) return;
    refreshActive();

    std::vector<Component*> components;
    forEachInTree([&](Object& object) {
        object.dying_ = true;
        for (const auto& component : object.components_)
            components.push_back(component.get());
    });
    for (Component* component : components)
        component->windDown();

    // One of those hooks may have destroyed a parent, and this object with it.
    if (!alive()) return;
    std::erase(siblings(), this);
    forEachInTree([](Object& object) {
        for (const auto& component : object.components_)
            component->expire();
        object.expire();
        world().objects.bury(object);
    });
}

std::vector<Object*>& Object::siblings() {
    return parent_ ? parent_->children_ : world().objects.roots_;
}

Object& Object::addChild(std::string name) {
    return world().objects.create(std::move(name), this);
}

void Object::setParent(Object* parent) {
    if (!alive() || (parent && !parent->alive())) throwAbsent();
    for (const Object* above = parent; above; above = above->parent_)
        if (above == this) throw std::logic_error(name_ + " cannot be put below itself");
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    tellCollidersMoved();
    refreshActive();
}

Object* Object::findChild(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        if (Object* deeper = child->findChild(name)) return deeper;
    }
    return nullptr;
}

void Object::attach(std::unique_ptr<Component> component, const void* type) {
    if (!alive()) throwAbsent();
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.type_ = type;
    if (auto* collider = dynamic_cast<Collider*>(&added)) colliders_.push_back(collider);
    added.catchUp();
}

void Object::release(Component& component) {
    std::erase(colliders_, &component);
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.component == &component; });
    const auto owned = std::find_if(components_.begin(), components_.end(),
                                    [&](const auto& held) { return held.get() == &component; });
    world().objects.buried_.push_back(std::move(*owned));
    components_.erase(owned);
}

void Object::throwMissingComponent() const {
    throw std::logic_error("The object " + name_ + " lacks a component that was asked of it");
}

} // namespace engine
