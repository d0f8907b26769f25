/*
 * Converts text between Unicode encodings with iconv and changes the case of single characters.
 * The conversions all go through the convert template, which opens a converter for the call, works
 * block by block and puts U+FFFD where input makes no sense. UTF-16 and UTF-32 held in memory use
 * the machine's own byte order, while decodeText takes bytes in whichever encoding is named.
 */
#include "platform/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cwctype>
#include <memory>
#include <system_error>

namespace platform {
namespace {

constexpr bool littleEndian = std::endian::native == std::endian::little;
constexpr TextEncoding nativeUtf16 = littleEndian ? TextEncoding::Utf16Little : TextEncoding::Utf16Big;
constexpr TextEncoding nativeUtf32 = littleEndian ? TextEncoding::Utf32Little : TextEncoding::Utf32Big;

struct Charset {
    const char* name;
    // Bytes in the smallest piece of the encoding, which is how far convert moves on past bad
    // input.
    std::size_t unitSize;
};

// The names state the byte order, so iconv neither guesses it from a byte-order mark nor adds one.
Charset charsetOf(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8: break;
    case TextEncoding::Utf7: return {"UTF-7", 1};
    case TextEncoding::Utf16Little: return {"UTF-16LE", 2};
    case TextEncoding::Utf16Big: return {"UTF-16BE", 2};
    case TextEncoding::Utf32Little: return {"UTF-32LE", 4};
    case TextEncoding::Utf32Big: return {"UTF-32BE", 4};
    }
    return {"UTF-8", 1};
}

auto openConverter(TextEncoding from, TextEncoding to) {
    // iconv_open takes the target first and the source second.
    iconv_t converter = iconv_open(charsetOf(to).name, charsetOf(from).name);
    // Failure is reported as -1 and not as null, so the handle must be checked before unique_ptr
    // owns it.
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw std::system_error(errno, std::generic_category(), charsetOf(from).name);
    return std::unique_ptr<void, decltype(&iconv_close)>(converter, iconv_close);
}

/// Converts `bytes`, putting `substitute` in the place of each unit that makes no sense.
template <class Unit>
std::basic_string<Unit> convert(std::string_view bytes, TextEncoding from, TextEncoding to,
                                const Unit* substitute) {
    const auto converter = openConverter(from, to);
    std::basic_string<Unit> result;
    std::array<Unit, 1024> block;
    // Each round converts as much as fits in the block, then cuts what was read off the front of
    // `bytes`.
    while (!bytes.empty()) {
        char* input = const_cast<char*>(bytes.data());
        char* output = reinterpret_cast<char*>(block.data());
        std::size_t unread = bytes.size();
        std::size_t room = sizeof block;
        const bool stopped = iconv(converter.get(), &input, &unread, &output, &room) == SIZE_MAX;
        // Saved at once, since the append below may allocate and change errno.
        const int reason = stopped ? errno : 0;
        // `room` counts bytes that are still free. For 2-byte units the block has 2048 bytes; with
        // 2040 left, 1024 - 1020 = 4 units were written.
        result.append(block.data(), block.size() - room / sizeof(Unit));
        bytes.remove_prefix(bytes.size() - unread);
        // Either all was read and the loop ends, or the block was full and the next round goes on
        // with the rest.
        if (reason == 0 || reason == E2BIG) continue;

        result += substitute;
        if (reason == EINVAL) break; // The last character is cut short.
        // An invalid sequence: one source unit is skipped and conversion resumes behind it. The
        // minimum keeps a shorter remainder from being overrun.
        bytes.remove_prefix(std::min(unread, charsetOf(from).unitSize));
    }
    return result;
}

std::u32string charactersOf(std::string_view bytes, TextEncoding encoding) {
    return convert(bytes, encoding, nativeUtf32, U"\uFFFD");
}

locale_t unicodeLocale() {
    // Created once and kept for the life of the program. It makes the case mapping independent of
    // the locale the process has set.
    static const auto locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (locale == nullptr) throw std::system_error(ENOENT, std::generic_category(), "C.UTF-8");
    return locale;
}

} // namespace

std::string decodeText(std::string_view bytes, TextEncoding encoding) {
    // By way of UTF-32: from UTF-8 straight to UTF-8, values beyond Unicode would pass.
    return toUtf8(charactersOf(bytes, encoding));
}

std::u16string toUtf16(std::string_view text) {
    return convert(text, TextEncoding::Utf8, nativeUtf16, u"\uFFFD");
}

std::u32string toUtf32(std::string_view text) {
    return charactersOf(text, TextEncoding::Utf8);
}

std::string toUtf8(std::u32string_view characters) {
    const std::string_view bytes(reinterpret_cast<const char*>(characters.data()),
                                 characters.size() * sizeof(char32_t));
    // The view holds the characters' own memory, hence the native byte order as the source.
    return convert(bytes, nativeUtf32, TextEncoding::Utf8, "\uFFFD");
}

char32_t toLowerCase(char32_t character) {
    return towlower_l(character, unicodeLocale());
}

char32_t toUpperCase(char32_t character) {
    return towupper_l(character, unicodeLocale());
}

} // namespace platform
