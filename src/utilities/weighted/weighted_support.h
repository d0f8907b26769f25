#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

/// What the tree and the list of weighted keys share.
namespace Utilities::weighted {

/// Throws `std::logic_error`, naming `container`, if it has nothing that could be drawn.
void checkDrawable(int count, int totalWeight, std::string_view container);

/// A number from 1 to `totalWeight`, from the world's shared random source.
int drawTicket(int totalWeight);

/// Throws `std::invalid_argument` if the key is a pointer or a handle to nothing.
template <typename TKey>
void rejectNull(const TKey& key, const char* message = "key cannot be null") {
    if constexpr (std::is_constructible_v<TKey, std::nullptr_t> && std::is_constructible_v<bool, TKey>) {
        if (!key) throw std::invalid_argument(message);
    }
}

/// The key as an error message shows it.
template <typename TKey>
std::string keyText(const TKey& key) {
    if constexpr (std::is_enum_v<TKey>)
        return std::to_string(static_cast<std::underlying_type_t<TKey>>(key));
    else if constexpr (fmt::is_formattable<TKey>::value)
        return fmt::format("{}", key);
    else
        return "(a key that has no text)";
}

} // namespace Utilities::weighted
