#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

// The JSON files that the local clients keep in the data folder.
namespace Tessavon {

/// Hands the file's content to `take`, unless there is no file. One that is not JSON, or that `take` throws
/// on, is logged and set aside with ".damaged" added to its name, so that the service can begin anew.
void parseServiceFile(std::string_view name, const std::function<void(const nlohmann::json&)>& take);

/// A missing or damaged file gives a `Content` with its defaults.
template <class Content>
Content readServiceFile(std::string_view name) {
    Content content;
    parseServiceFile(name, [&](const nlohmann::json& stored) { content = stored.get<Content>(); });
    return content;
}

/// A failure is logged and gives false.
bool writeServiceFile(std::string_view name, const nlohmann::json& content);

} // namespace Tessavon
