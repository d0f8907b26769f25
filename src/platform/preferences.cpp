/*
 * Keeps preferences as one flat JSON object in a file. Every getter parses the whole file through
 * readAll, and every setter reads it, changes one key and writes all of it back, so nothing is
 * cached between calls.
 */
#include "platform/preferences.h"

#include "platform/log.h"
#include "platform/paths.h"

#include <nlohmann/json.hpp>

namespace platform::preferences {
namespace {

using Json = nlohmann::json;

Path filePath() {
    return dataPath("preferences.json");
}

Json readAll() {
    const auto text = readFile(filePath());
    if (!text) return Json::object();
    // Nested values have no meaning here, and deep ones would overflow the stack when written back.
    const auto isFlat = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
    // The root has depth 0 and its direct values depth 1; what lies inside a nested object or
    // array has depth 2 and is dropped.
    Json values = Json::parse(*text, isFlat, /*allow_exceptions=*/false);
    // Text that cannot be parsed gives a discarded value, which is no object either, so one test
    // covers it and a valid file such as [1].
    if (values.is_object()) return values;
    logError(filePath().string() + " is damaged and is ignored");
    return Json::object();
}

Json get(std::string_view key) {
    // A missing key gives null, so a stored null also counts as missing in `has`.
    return readAll().value(std::string(key), Json());
}

bool set(std::string_view key, Json value) {
    Json values = readAll();
    values[std::string(key)] = std::move(value);
    // With `replace`, invalid UTF-8 in a value is written as U+FFFD; the default handler would
    // throw.
    return writeFile(filePath(), values.dump(4, ' ', false, Json::error_handler_t::replace) + '\n');
}

} // namespace

bool has(std::string_view key) {
    return !get(key).is_null();
}

std::string getString(std::string_view key, std::string_view fallback) {
    const Json value = get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int getInt(std::string_view key, int fallback) {
    const Json value = get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

bool setString(std::string_view key, std::string_view value) {
    return set(key, value);
}

bool setInt(std::string_view key, int value) {
    return set(key, value);
}

} // namespace platform::preferences
