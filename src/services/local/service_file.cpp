/*
 * Reads and writes whole JSON files in the data folder, and moves a file that cannot be used out
 * of the way.
 */
#include "services/local/service_file.h"

#include "platform/paths.h"
#include "utilities/attempt.h"

namespace Tessavon {

void parseServiceFile(std::string_view name, const std::function<void(const nlohmann::json&)>& take) {
    const platform::Path path = platform::dataPath(name);
    const auto text = platform::readFile(path);
    if (!text) return;
    const auto parse = [&] { take(nlohmann::json::parse(*text)); };
    if (Utilities::attempt(parse, path.string() + " is damaged and is set aside: ")) return;
    // The original goes only once its copy is written, so a failed write loses nothing.
    if (platform::writeFile(path.string() + ".damaged", *text)) platform::removeFile(path);
}

bool writeServiceFile(std::string_view name, const nlohmann::json& content) {
    // Invalid UTF-8 is replaced, because the default handler would throw.
    const std::string text = content.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    return platform::writeFile(platform::dataPath(name), text + '\n');
}

} // namespace Tessavon
