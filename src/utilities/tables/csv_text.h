#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What tables and text sheets share of CSV. Quoting is first turned into the markers "[comma]", "||"
// and "[quotes]", so that the text can be cut at line feeds and commas; the cells then get their
// characters back. Nothing here fails: bad quoting only changes where the cuts fall.
namespace Utilities::csv {

/// The non-empty lines of `text`, with markers for quoting. `onStretch` gets the share of the quoted
/// stretches that is done, after each one.
std::vector<std::string> markedLines(std::string_view text, const std::function<void(float)>& onStretch = {});

/// The cells of a marked line, trimmed and with their markers decoded. There is at least one.
std::vector<std::string> cells(std::string_view markedLine);

/// Turns every "||" into a line feed.
std::string decodeLineBreaks(std::string_view text);

} // namespace Utilities::csv
