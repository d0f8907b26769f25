#include "utilities/data/string_utils.h"

#include <algorithm>

namespace Utilities::StringUtils {

std::string ToStringAsync(std::string_view bytes, const ProgressCallback& progressCallback) {
    constexpr std::size_t progressBlock = 4096;
    std::string text;
    attempt([&] { text = platform::decodeText(bytes, GetEncoding(bytes)); });
    for (std::size_t done = 0; progressCallback && done < bytes.size();) {
        done = std::min(done + progressBlock, bytes.size());
        progressCallback(static_cast<float>(done) / static_cast<float>(bytes.size()));
    }
    return text;
}

platform::TextEncoding GetEncoding(std::string_view bytes) {
    using namespace std::string_view_literals;
    using enum platform::TextEncoding;
    if (bytes.starts_with("\xFF\xFE")) return Utf16Little;
    if (bytes.starts_with("\xFE\xFF")) return Utf16Big;
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return Utf32Big;
    if (bytes.starts_with("+/v")) return Utf7;
    return Utf8;
}

} // namespace Utilities::StringUtils
