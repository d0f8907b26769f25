#pragma once

#include "engine/object.h"

#include <functional>

namespace engine {

/// A recipe for an object with its children and components.
struct Template {
    std::string name;
    /// Fills the new, empty object.
    std::function<void(Object&)> build;
};

/// Makes a copy named after the template with "(Clone)" added. Its components come alive when it is whole.
Object& spawn(const Template& recipe, Object* parent = nullptr);
/// Makes a copy that is switched off, so that nothing of it comes alive until it is shown.
Object& spawnHidden(const Template& recipe, Object* parent = nullptr);

} // namespace engine
