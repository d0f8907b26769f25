/*
 * Makes both kinds of copy in one way: the new object is created and switched on or off first,
 * then the recipe fills it inside `Objects::build`.
 */
#include "engine/template.h"

#include "engine/world.h"

namespace engine {
namespace {

Object& copyOf(const Template& recipe, Object* parent, bool shown) {
    Objects& objects = world().objects;
    Object& copy = objects.create(recipe.name + "(Clone)", parent).setActive(shown);
    objects.build([&] { recipe.build(copy); });
    return copy;
}

} // namespace

Object& spawn(const Template& recipe, Object* parent) {
    return copyOf(recipe, parent, true);
}

Object& spawnHidden(const Template& recipe, Object* parent) {
    return copyOf(recipe, parent, false);
}

} // namespace engine
