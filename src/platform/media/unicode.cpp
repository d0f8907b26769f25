/*
 * Cleans and measures UTF-8 text with GLib. singleLine runs its input through validUtf8 first,
 * whereas characterCount and firstCharacters read the bytes as they are and so rely on valid
 * input.
 */
#include "platform/media/unicode.h"

#include "platform/media/owned.h"

#include <glib.h>

#include <algorithm>

namespace platform {

std::string validUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which GLib would refuse, leaving no string to copy.
    if (text.empty()) return {};
    return Owned<gchar, g_free>(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))).get();
}

std::string singleLine(std::string_view text) {
    const std::string valid = validUtf8(text);
    std::string line;
    // The walk may end at a zero byte, since validUtf8 has replaced zeros inside the text too.
    for (const char* at = valid.c_str(); *at != 0; at = g_utf8_next_char(at)) {
        const GUnicodeType type = g_unichar_type(g_utf8_get_char(at));
        // Dropped characters leave no space behind: "a\nb" becomes "ab".
        if (type != G_UNICODE_CONTROL && type != G_UNICODE_LINE_SEPARATOR &&
            type != G_UNICODE_PARAGRAPH_SEPARATOR)
            line.append(at, static_cast<const char*>(g_utf8_next_char(at)));
    }
    return line;
}

int characterCount(std::string_view text) {
    return static_cast<int>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
}

std::string_view firstCharacters(std::string_view text, int count) {
    // From here on the text has more than `count` characters, so the offset below stays inside it.
    if (characterCount(text) <= count) return text;
    return text.substr(0, g_utf8_offset_to_pointer(text.data(), std::max(count, 0)) - text.data());
}

} // namespace platform
