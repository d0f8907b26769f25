#include "utilities/data/text_assets.h"

#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "utilities/text.h"

#include <algorithm>
#include <array>

namespace Utilities {
namespace {

constexpr std::array<std::string_view, 3> extensions = {".csv", ".json", ".txt"};

} // namespace

std::string readTextAsset(std::string_view folder, std::string_view name) {
    const platform::Path stem = platform::Path(folder) / name;
    for (const std::string_view extension : extensions) {
        const platform::Path file = platform::assetPath(stem.string().append(extension));
        if (!platform::fileExists(file)) continue;
        const std::string bytes = platform::readFileOrThrow(file);
        return platform::decodeText(withoutByteOrderMark(bytes), platform::TextEncoding::Utf8);
    }
    throw platform::FileError("There is no built-in text " + stem.string());
}

std::vector<std::string> listTextAssets(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::directory_iterator(platform::assetPath(folder), missingFolder))
        if (std::ranges::count(extensions, entry.path().extension().string()) > 0)
            names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

} // namespace Utilities
