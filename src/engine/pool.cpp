/*
 * Keeps idle copies as children of one inactive object per id, so an object's parent alone tells
 * whether it is in the pool. PoolMember carries the id by which giveBack finds the shelf.
 */
#include "engine/pool.h"

#include "engine/world.h"

#include <stdexcept>

namespace engine {
namespace {

struct PoolMember final : Component {
    explicit PoolMember(int poolId) : id(poolId) {}
    int id;
};

} // namespace

void Pool::define(int id, Template recipe) {
    recipes_[id] = std::move(recipe);
}

Object& Pool::shelf(int id) {
    Ref<Object>& shelf = shelves_[id];
    // Also true after the shelf was destroyed; a new, empty one then takes its place.
    if (!shelf) {
        shelf = world().objects.create("Pool " + std::to_string(id)).setActive(false);
        shelf->keepAcrossScenes();
    }
    return *shelf;
}

Object& Pool::take(int id) {
    if (!recipes_.contains(id)) throw std::out_of_range("The pool has no template " + std::to_string(id));
    Object& stock = shelf(id);
    if (stock.children().empty()) spawn(recipes_[id], &stock).add<PoolMember>(id);
    Object& object = *stock.children().back();
    // Switched on while still below the inactive shelf, so it becomes active only with the move to
    // the roots.
    object.setActive(true).setParent(nullptr);
    return object;
}

void Pool::giveBack(Object& object) {
    const PoolMember* member = object.find<PoolMember>();
    if (!member) return object.destroy();
    Object& stock = shelf(member->id);
    if (object.parent() != &stock) object.setParent(&stock);
}

} // namespace engine
