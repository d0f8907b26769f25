/*
 * Holds each object in owned_ until bury moves it to buried_, where its memory stays valid until
 * freeDestroyed. Names and tags are indexed by serial, which makes searches answer in order of
 * creation. Components added during build wait in postponed_ until the steps have returned.
 */
#include "engine/objects.h"

namespace engine {

void Objects::Index::move(Object& object, const std::string& from, const std::string& to) {
    if (const auto old = bearers_.find(from); old != bearers_.end()) {
        old->second.erase(object.serial());
        // Dropping emptied entries keeps the index from growing with every name ever used.
        if (old->second.empty()) bearers_.erase(old);
    }
    if (!to.empty()) bearers_[to].emplace(object.serial(), &object);
}

const Objects::Index::Bearers& Objects::Index::at(const std::string& text) const {
    static const Bearers none;
    const auto found = bearers_.find(text);
    return found == bearers_.end() ? none : found->second;
}

Object& Objects::create(std::string name, Object* parent) {
    if (parent && !parent->alive()) throwAbsent();
    std::unique_ptr<Object> owned(new Object);
    Object& object = *owned;
    owned_.emplace(&object, std::move(owned));
    object.parent_ = parent;
    object.active_ = !parent || parent->active_;
    object.siblings().push_back(&object);
    return object.setName(std::move(name));
}

void Objects::build(const std::function<void()>& steps) {
    // A nested build only runs its steps; the outermost one wakes the components of all of them.
    if (std::exchange(building_, true)) return steps();
    try {
        steps();
    } catch (...) {
        building_ = false;
        // After a failure the components held back are forgotten without catchUp, and the caller
        // gets the exception.
        postponed_.clear();
        throw;
    }
    building_ = false;
    // The flag is cleared and the list taken out first, so a component added during catchUp is not
    // postponed and cannot grow the list being walked.
    for (Component* component : std::exchange(postponed_, {}))
        component->catchUp();
}

bool Objects::postpone(Component& component) {
    if (building_) postponed_.push_back(&component);
    return building_;
}

Object* Objects::findByName(const std::string& name) const {
    for (const auto& [serial, object] : byName_.at(name))
        if (object->active()) return object;
    return nullptr;
}

List<Ref<Object>> Objects::findByTag(const std::string& tag) const {
    List<Ref<Object>> found;
    for (const auto& [serial, object] : byTag_.at(tag))
        if (object->active()) found.push_back(object);
    return found;
}

void Objects::destroyScene() {
    // Walks a copy because destroy changes roots_; the parent check skips a root that was moved
    // below another object meanwhile.
    for (Object* root : std::vector(roots_))
        if (!root->kept_ && !root->parent_) root->destroy();
}

void Objects::destroyAll() {
    destroyScene();
    // Asks for the last root afresh each time, so roots that appear during the destruction go too.
    // It ends only because destroy takes the root out of roots_.
    while (!roots_.empty())
        roots_.back()->destroy();
}

void Objects::bury(Object& object) {
    byName_.move(object, object.name_, {});
    byTag_.move(object, object.tag_, {});
    buried_.push_back(std::move(owned_.extract(&object).mapped()));
}

void Objects::freeDestroyed() {
    buried_.clear();
}

} // namespace engine
