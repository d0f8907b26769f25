/*
 * Throws for an index that `checkedIndex` refuses; a negative one is shown as given.
 */
#include "engine/containers.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

void throwBadIndex(std::ptrdiff_t index, std::size_t size) {
    throw std::out_of_range(fmt::format("Index {} is outside a list of {} items", index, size));
}

} // namespace engine
