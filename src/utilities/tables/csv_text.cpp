/*
 * Cuts CSV text into lines and then into cells, settling the quoting before any cut is made.
 * markedLines hides doubled quotes, and the commas and line feeds between paired quotes, behind
 * markers and splits at the line feeds that remain. Its lines go to cells, which splits before it
 * decodes, so that a restored comma cannot cut a cell.
 */
#include "utilities/tables/csv_text.h"

#include "utilities/tables/constant.h"
#include "utilities/text.h"

namespace Utilities::csv {
namespace {

constexpr std::string_view commaMarker = "[comma]";
constexpr std::string_view lineBreakMarker = "||";
constexpr std::string_view quoteMarker = "[quotes]";

std::string markQuoting(std::string_view text, const std::function<void(float)>& onStretch) {
    const std::string withoutPairs = replaceAll(text, "\"\"", quoteMarker);
    const auto parts = split(withoutPairs, "\""); // The odd ones stand between quotes.
    const std::size_t stretches = (parts.size() - 1) / 2;

    std::string marked(parts.front());
    for (std::size_t done = 1; done <= stretches; ++done) {
        marked += replaceAll(replaceAll(parts[2 * done - 1], ",", commaMarker), "\n", lineBreakMarker);
        marked += parts[2 * done];
        if (onStretch) onStretch(static_cast<float>(done) / static_cast<float>(stretches));
    }
    // An odd number of quotes gives an even number of parts. The last quote is then put back as it
    // was and the text after it stays unmarked: in a"b,c the comma still cuts.
    const bool lastQuoteIsUnpaired = parts.size() % 2 == 0;
    if (lastQuoteIsUnpaired) marked.append("\"").append(parts.back());
    return marked;
}

} // namespace

std::vector<std::string> markedLines(std::string_view text, const std::function<void(float)>& onStretch) {
    const std::string marked = markQuoting(text, onStretch);
    std::vector<std::string> lines;
    for (const std::string_view line : split(marked, "\n"))
        if (!line.empty()) lines.emplace_back(line);
    return lines;
}

std::vector<std::string> cells(std::string_view markedLine) {
    auto result = splitTrimmed(markedLine, Constant::STRINGS_DELIMITER);
    // Every marker begins with "[" or "|", so other cells need no decoding.
    for (std::string& cell : result)
        if (cell.find_first_of("[|") != std::string::npos)
            cell = replaceAll(decodeLineBreaks(replaceAll(cell, commaMarker, ",")), quoteMarker, "\"");
    return result;
}

std::string decodeLineBreaks(std::string_view text) {
    return replaceAll(text, lineBreakMarker, "\n");
}

} // namespace Utilities::csv
