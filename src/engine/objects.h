#pragma once

#include "engine/containers.h"
#include "engine/object.h"

#include <functional>
#include <map>
#include <unordered_map>

namespace engine {

/// Owns the objects of a world and finds them. Searches skip inactive objects and answer in the order
/// of creation.
class Objects {
public:
    Object& create(std::string name, Object* parent = nullptr);
    /// Runs `steps` and lets the components that it adds come alive only afterwards, in order.
    void build(const std::function<void()>& steps);

    const std::vector<Object*>& roots() const { return roots_; }
    /// Null when there is none.
    Object* findByName(const std::string& name) const;
    List<Ref<Object>> findByTag(const std::string& tag) const;

    /// The `T` components of the objects with that tag.
    template <class T>
    List<Ref<T>> findByTag(const std::string& tag) const {
        List<Ref<T>> found;
        for (const Ref<Object>& object : findByTag(tag))
            if (T* component = object->find<T>()) found.push_back(component);
        return found;
    }

    /// The first `T` on an active object, or null. Walks the whole scene: keep the answer.
    template <class T>
    T* findComponent() const {
        T* found = nullptr;
        for (Object* root : roots_) {
            root->forEachInTree([&](const Object& object) {
                if (!found && object.active()) found = object.find<T>();
            });
        }
        return found;
    }

    /// Destroys every root that is not kept across scenes.
    void destroyScene();
    void destroyAll();
    bool anyDestroyed() const { return !buried_.empty(); }
    /// Frees what was destroyed. No callback may be running.
    void freeDestroyed();

private:
    friend class Component;
    friend class Object;

    /// The objects that bear each text. The empty text is not listed.
    class Index {
    public:
        using Bearers = std::map<std::uint64_t, Object*>;

        void move(Object& object, const std::string& from, const std::string& to);
        const Bearers& at(const std::string& text) const;

    private:
        std::unordered_map<std::string, Bearers> bearers_;
    };

    /// Holds back a component's coming alive while something is being built, and tells whether it did.
    bool postpone(Component& component);
    void bury(Object& object);

    std::unordered_map<const Object*, std::unique_ptr<Object>> owned_;
    std::vector<std::unique_ptr<Tracked>> buried_;
    std::vector<Object*> roots_;
    Index byName_;
    Index byTag_;
    std::vector<Component*> postponed_;
    bool building_ = false;
};

} // namespace engine
