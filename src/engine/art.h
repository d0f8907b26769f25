#pragma once

#include "engine/picture.h"

#include <string>

namespace engine {

/// The picture `assets/art/<name>.svg`, as a square of `size` units around its object. The file is read
/// when it is first painted, which throws `std::runtime_error` if it is missing or damaged.
Sprite art(const std::string& name, float size = 1);
/// As above, for a picture that is not square.
Sprite art(const std::string& name, Vec2 size);

} // namespace engine
