#pragma once

#include "engine/world.h"

#include <algorithm>
#include <ranges>

namespace Utilities::IEnumerableUtils {

/// One of the elements, drawn from the world's shared random source; the default value if there is none.
template <std::ranges::random_access_range Elements>
std::ranges::range_value_t<Elements> RandomElement(const Elements& list) {
    if (std::ranges::empty(list)) return {};
    return engine::world().random.pick(list);
}

/// Whether `source` holds every element of `valueList`.
bool Contains(const std::ranges::forward_range auto& source, const std::ranges::input_range auto& valueList) {
    return std::ranges::all_of(valueList, [&](const auto& value) {
        return std::ranges::find(source, value) != std::ranges::end(source);
    });
}

} // namespace Utilities::IEnumerableUtils
