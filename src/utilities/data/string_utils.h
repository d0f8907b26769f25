#pragma once

#include "platform/text_encoding.h"
#include "utilities/attempt.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Utilities {

/// A type has a JSON form through `to_json` and `from_json` for this, which keeps the order of members.
using Json = nlohmann::ordered_json;

/// Gets the share of the work that is done, from 0 to 1.
using ProgressCallback = std::function<void(float)>;

namespace StringUtils {

/// The JSON reading of `value`, or `value` itself if `T` is a string. Nothing for an empty text or
/// "null"; nothing and a logged error for a text that is not a `T`.
template <class T>
std::optional<T> ToJsonType(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(value);
    } else {
        std::optional<T> result;
        attempt([&] {
            if (const Json json = Json::parse(value); !json.is_null()) result = json.get<T>();
        });
        return result;
    }
}

/// Decodes `bytes` as `GetEncoding` says, keeping the byte-order mark. It works in the call itself and is
/// meant for a background task. A failure is logged and gives the empty string.
std::string ToStringAsync(std::string_view bytes, const ProgressCallback& progressCallback = {});

/// The encoding that the byte-order mark names; UTF-8 without one.
platform::TextEncoding GetEncoding(std::string_view bytes);

} // namespace StringUtils
} // namespace Utilities
