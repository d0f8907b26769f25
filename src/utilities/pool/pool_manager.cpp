/*
 * Keeps lists of hidden copies per template, hands them out and takes them back. A copy's layer
 * and its entry in `_activeObjects` together tell whether it is free. GrowObjectsPool puts a copy
 * on the pool's layer, Spawn gives it back the template's layer and marks it as out, and
 * DestroyToPool reverses both.
 */
#include "utilities/pool/pool_manager.h"

namespace Utilities {

using engine::Object;
using engine::Template;
using engine::Vec3;

namespace {

Object& showAt(Object& copy, Vec3 position, Quaternion rotation) {
    setWorldAngles(copy, anglesOf(rotation));
    return copy.setPosition(position).setActive(true);
}

} // namespace

void PoolManager::AddPool(const Template* recipe, Object* objectParent, int poolSize) {
    if (!recipe || _objectsPool.contains(recipe)) return;
    Copies& list = _objectsPool[recipe];
    while (std::ssize(list) < poolSize)
        GrowObjectsPool(list, *recipe, objectParent);
}

PoolManager::Copy PoolManager::GrowObjectsPool(Copies& list, const Template& recipe, Object* objectParent) {
    Object& copy = spawnHidden(recipe, objectParent ? objectParent : &object());
    // Read before the next line overwrites it, since Spawn restores the layer from this record.
    const int layer = copy.layer();
    copy.setLayer(poolLayer).setName(recipe.name + std::to_string(list.size()));
    return list.emplace_back(Copy{copy, layer});
}

// With a template on layer 3, a copy that is out is on layer 3 too, and only its true entry keeps
// it from being handed out twice.
bool PoolManager::isFree(const Object& copy) const {
    // The layer alone would not tell if the template itself lies on the pool's layer.
    return copy.layer() == poolLayer && !(wasHandedOut(&copy) && _activeObjects.at(copy.serial()));
}

PoolManager::Copy PoolManager::firstFreeOrNew(Copies& list, const Template& recipe) {
    Object* lastParent = nullptr;
    for (const Copy& copy : list) {
        // A copy that was destroyed elsewhere leaves an empty reference in the list.
        if (!copy.object) continue;
        if (isFree(*copy.object)) return copy;
        lastParent = copy.object->parent();
    }
    // The new copy joins the last living one under its parent; a null parent means the manager.
    return GrowObjectsPool(list, recipe, lastParent);
}

Object* PoolManager::Spawn(const Template* recipe, Vec3 position, Quaternion rotation) {
    if (!recipe) return nullptr;
    const auto pool = _objectsPool.find(recipe);
    if (pool == _objectsPool.end()) return &showAt(spawnHidden(*recipe), position, rotation);

    const auto [copy, layer] = firstFreeOrNew(pool->second, *recipe);
    _activeObjects[copy->serial()] = true;
    if (copy->parent() == &object()) copy->setParent(nullptr);
    Object& shown = showAt(copy->setLayer(layer), position, rotation);
    // The mark is kept, so each later Spawn of this copy also switches on its direct children.
    if (_needActivateChildren.contains(shown.serial()))
        for (Object* child : std::vector(shown.children()))
            child->setActive(true);
    return &shown;
}

void PoolManager::DestroyToPool(Object* obj, bool resetParent) {
    if (wasHandedOut(obj)) {
        _activeObjects[obj->serial()] = false;
        obj->setLayer(poolLayer).setActive(false);
        if (resetParent || !obj->parent()) obj->setParent(&object());
    } else if (obj && wasHandedOut(obj->parent())) {
        _needActivateChildren.insert(obj->parent()->serial());
        obj->setActive(false);
    } else if (obj) {
        obj->destroy();
    }
}

} // namespace Utilities
