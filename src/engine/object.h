#pragma once

#include "engine/component.h"
#include "engine/contacts/contact_listener.h"
#include "engine/geometry.h"

#include <string>
#include <string_view>

namespace engine {

/// A node of the scene: a name, a place, children and components. Made by `Objects::create`,
/// `addChild` or `spawn`, and owned by the world; keep a `Ref` to it.
class Object final : public Tracked {
public:
    const std::string& name() const { return name_; }
    Object& setName(std::string name);
    const std::string& tag() const { return tag_; }
    Object& setTag(std::string tag);
    /// The contact layer, 0 to 31.
    int layer() const { return layer_; }
    Object& setLayer(int layer);

    /// Whether this object and all above it are switched on.
    bool active() const { return active_; }
    /// This object's own switch.
    bool switchedOn() const { return switchedOn_; }
    /// Sets the own switch. Hooks run at once, and only on a real change.
    Object& setActive(bool on);

    /// Ends the object and all below it. Their handles are absent at once; their memory lasts the frame.
    void destroy();
    /// Lets a root object outlive its scene.
    void keepAcrossScenes() { kept_ = true; }

    Object* parent() const { return parent_; }
    /// In order. Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Object*>& children() const { return children_; }
    Object& addChild(std::string name);
    /// Makes it the last child of `parent`, or a root. The local place stays as it is.
    void setParent(Object* parent);
    /// The first object of that name below this one, active or not; null when there is none.
    Object* findChild(std::string_view name) const;

    Vec3 localPosition() const { return localPosition_; }
    Object& setLocalPosition(Vec3 position);
    Vec3 localScale() const { return localScale_; }
    Object& setLocalScale(Vec3 scale);
    /// Degrees about x, y and z. Only the turn about z, counter-clockwise, shows in the plane.
    Vec3 localAngles() const { return localAngles_; }
    Object& setLocalAngles(Vec3 degrees);

    /// The place in the world, through all parents.
    Vec3 position() const;
    Object& setPosition(Vec3 position);
    float angle() const;
    Object& setAngle(float degrees);
    Vec3 scale() const;
    Pose pose() const { return {position(), angle()}; }

    /// Attaches a new component. On an active object it comes alive at once or, while a scene or a
    /// template is being built, when that is whole.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& component = *owned;
        if constexpr (std::derived_from<T, ContactListener>) listeners_.push_back({&component, &component});
        attach(std::move(owned), &typeMark<T>);
        return component;
    }

    /// A component that is a `T` (a class or an interface), or null. Quickest when `T` is final.
    template <class T>
    T* find() const {
        if constexpr (std::derived_from<T, Component>) {
            for (const auto& component : components_)
                if (component->type_ == &typeMark<T>) return static_cast<T*>(component.get());
        }
        if constexpr (!std::is_final_v<T>) {
            for (const auto& component : components_)
                if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// As `find`, but throws `std::logic_error` when there is none.
    template <class T>
    T& get() const {
        T* component = find<T>();
        if (!component) throwMissingComponent();
        return *component;
    }

    /// Every component that is a `T`, in the order they were added.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> matches;
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        return matches;
    }

    /// Visits this object and all below it, parents first. The visit must not change the tree.
    template <class Visit>
    void forEachInTree(Visit&& visit) {
        visit(*this);
        for (Object* child : children_)
            child->forEachInTree(visit);
    }

private:
    friend class Collider;
    friend class Component;
    friend class Contacts;
    friend class Objects;

    struct Listener {
        Component* component;
        ContactListener* hooks;
    };

    template <class T>
    static inline char typeMark = 0;

    Object() = default;

    std::vector<Object*>& siblings();
    void attach(std::unique_ptr<Component> component, const void* type);
    void release(Component& component);
    void refreshActive();
    void spreadActive(std::vector<Component*>& affected);
    void tellCollidersMoved();
    [[noreturn]] void throwMissingComponent() const;

    std::vector<Listener> listeners_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Collider*> colliders_;
    std::vector<Object*> children_;
    Object* parent_ = nullptr;
    int layer_ = 0;
    bool switchedOn_ = true;
    bool active_ = true;
    bool kept_ = false;
    bool dying_ = false;
    Vec3 localPosition_;
    Vec3 localAngles_;
    Vec3 localScale_{1};
    std::string name_;
    std::string tag_;
};

} // namespace engine
