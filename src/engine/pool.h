#pragma once

#include "engine/template.h"

#include <map>

namespace engine {

/// Keeps copies of templates for reuse, by small ids. What lies in the pool outlives the scene and is
/// inactive even when someone switches it on; what is taken out belongs to the scene.
class Pool {
public:
    /// Says what the pool makes for an id; saying it again replaces the template.
    void define(int id, Template recipe);
    /// An active root object, as it was given back, or else a new copy. Throws `std::out_of_range` for
    /// an id that is not defined.
    Object& take(int id);
    /// Harmless when it is in the pool already. An object that never came from the pool is destroyed.
    void giveBack(Object& object);

private:
    Object& shelf(int id);

    std::map<int, Template> recipes_;
    std::map<int, Ref<Object>> shelves_;
};

} // namespace engine
