#pragma once

#include "engine/world.h"

#include <mutex>
#include <string>
#include <typeinfo>

namespace Utilities {

/// The name of a type with its namespaces, such as "Utilities.RoutineHost".
std::string fullTypeName(const std::type_info& type);

/// Makes `object` a root, where it stands, that outlives its scene.
void keepAsRoot(engine::Object& object);

enum class SingletonLife { Scene, Run };

/// Base of a component `T` that is found in the scene, or else made, when it is first asked for. A
/// second `T` is neither registered nor destroyed. Derive from `SingletonCross` or `SingletonOne`.
template <class T, SingletonLife Life>
class SceneSingleton : public engine::Component {
public:
    /// Null once the app has begun to quit.
    static T* Instance() {
        // Recursive, because a component that is made here asks for the instance as it comes alive.
        static std::recursive_mutex mutex;
        const std::scoped_lock lock(mutex);
        Registry& known = registry();
        if (known.applicationIsQuitting) return nullptr;
        if (!known.instance) known.instance = findOrCreate();
        return known.instance.get();
    }

protected:
    /// Overrides of these two call the base.
    void onCreate() override { Instance(); }
    void onQuit() override { registry().applicationIsQuitting = true; }

private:
    struct Registry {
        engine::Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    static Registry& registry() { return engine::world().service<Registry>(); }

    static T& findOrCreate() {
        engine::Objects& objects = engine::world().objects;
        T* found = objects.findComponent<T>();
        const std::string prefix = Life == SingletonLife::Run ? "(SingletonCross) " : "(SingletonOne) ";
        T& instance = found ? *found : objects.create(prefix + fullTypeName(typeid(T))).add<T>();
        if (Life == SingletonLife::Run) keepAsRoot(instance.object());
        return instance;
    }
};

/// Its instance is kept across scene loads.
template <class T>
using SingletonCross = SceneSingleton<T, SingletonLife::Run>;

/// Its instance ends with its scene, and the next scene gets another.
template <class T>
using SingletonOne = SceneSingleton<T, SingletonLife::Scene>;

/// Base of a plain class with one instance in each world, made when it is first asked for.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static std::recursive_mutex mutex;
        const std::scoped_lock lock(mutex);
        return engine::world().service<T>();
    }
};

} // namespace Utilities
