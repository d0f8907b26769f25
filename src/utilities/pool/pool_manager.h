#pragma once

#include "engine/template.h"
#include "utilities/math/rotation.h"
#include "utilities/singleton.h"

#include <map>
#include <set>

namespace Utilities {

/// The scene's ready copies of templates. Unlike the engine's pool, it ends with its scene, leaves the
/// copies where the caller wants them, and knows a template by its address, which must not change.
class PoolManager final : public SingletonOne<PoolManager> {
public:
    /// The layer of a copy that lies in the pool.
    static constexpr int poolLayer = 3;

    /// Makes the copies under `objectParent`, or else under the manager. Does nothing for a template that is
    /// null or has a pool.
    void AddPool(const engine::Template* recipe, engine::Object* objectParent, int poolSize);

    /// The first copy that lies in the pool, or a new one; null for a null template. The copy of a template
    /// without a pool is not recorded.
    engine::Object* Spawn(const engine::Template* recipe, engine::Vec3 position = engine::Vec3(0),
                          Quaternion rotation = noRotation);

    /// Takes back a copy, moving it under the manager if it is a root or `resetParent` is set. A direct child
    /// of a copy is switched off until that copy is next handed out. Any other object is destroyed.
    void DestroyToPool(engine::Object* obj, bool resetParent = false);

    /// Has the sprites of the object and of all below it painted now, at the size that the main camera would
    /// show them, and not in the frame in which they are first seen. Does nothing without a camera.
    static void PrewarmObject(engine::Object& obj);

private:
    struct Copy {
        engine::Ref<engine::Object> object;
        /// The layer that the template gave it.
        int layer;
    };
    using Copies = std::vector<Copy>;

    Copy GrowObjectsPool(Copies& list, const engine::Template& recipe, engine::Object* objectParent);
    Copy firstFreeOrNew(Copies& list, const engine::Template& recipe);
    bool wasHandedOut(const engine::Object* obj) const {
        return obj && _activeObjects.contains(obj->serial());
    }
    bool isFree(const engine::Object& copy) const;

    std::map<const engine::Template*, Copies> _objectsPool;
    /// By the serial number of each copy that was ever handed out: whether it is out now.
    std::map<std::uint64_t, bool> _activeObjects;
    /// The serial numbers of the copies of which a child was given back.
    std::set<std::uint64_t> _needActivateChildren;
};

} // namespace Utilities
