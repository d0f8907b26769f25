/*
 * Scans a text once from front to back and rebuilds it without its tags, while a stack of open
 * spans pairs each closing tag with the innermost opening one. Escaping puts a joiner behind each
 * bracket, which keeps it from matching a tag, and the scan drops that joiner again.
 */
#include "engine/ui/markup.h"

#include "engine/drawing/painter.h"

#include <charconv>
#include <optional>
#include <utility>

namespace engine::ui {
namespace {

constexpr std::string_view opening = "<color=#";
constexpr std::size_t digitCount = 6;
constexpr std::size_t openingLength = opening.size() + digitCount + 1;
constexpr std::string_view closing = "</color>";
/// A "<" and a word joiner, which has no width.
constexpr std::string_view escapedBracket = "<\u2060";

std::optional<Color> openedColor(std::string_view text) {
    if (!text.starts_with(opening) || text.size() < openingLength || text[openingLength - 1] != '>')
        return {};
    const char* digits = text.data() + opening.size();
    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is no hex digit, so a tag counts only if all six
    // were read.
    if (std::from_chars(digits, digits + digitCount, rgb, 16).ptr != digits + digitCount) return {};
    return Color::hex(rgb);
}

} // namespace

void applyMarkup(platform::TextBlock& block) {
    if (block.text.find('<') == std::string::npos) return;
    // `rest` only views this string, which therefore has to outlive the loop.
    const std::string source = std::exchange(block.text, {});
    std::vector<std::size_t> open;
    for (std::string_view rest = source; !rest.empty();) {
        if (const std::optional<Color> color = openedColor(rest)) {
            open.push_back(block.spans.size());
            // The end is provisional. A tag that is never closed keeps it and so colours all that
            // follows.
            block.spans.push_back({block.text.size(), source.size(), toRgba(*color)});
            rest.remove_prefix(openingLength);
        } else if (!open.empty() && rest.starts_with(closing)) {
            block.spans[open.back()].end = block.text.size();
            open.pop_back();
            rest.remove_prefix(closing.size());
        } else {
            block.text += rest.front();
            rest.remove_prefix(rest.starts_with(escapedBracket) ? escapedBracket.size() : 1);
        }
    }
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char letter : text)
        letter == '<' ? escaped += escapedBracket : escaped += letter;
    return escaped;
}

} // namespace engine::ui
