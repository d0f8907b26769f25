/*
 * Turns the CSV text of a sheet into one list of keys and texts per language. The constructor
 * reads the header, which fixes how many commas a row needs; parseLine then collects lines until a
 * row has that many, and addRow deals its cells out to the columns. finish runs the rest in one
 * go, while parseAcrossFrames calls parseLine itself and pauses between lines.
 */
#include "localization/sheet_parser.h"

#include "platform/log.h"
#include "utilities/tables/csv_text.h"
#include "utilities/text.h"

#include <algorithm>
#include <utility>

namespace Tessavon {
namespace {

/// Lines without a comma join into one ever longer key, which would flood the log.
constexpr std::size_t longestLoggedKey = 200;

std::string keyOf(std::string_view row) {
    return Utilities::csv::cells(Utilities::firstCharacters(row, longestLoggedKey)).front();
}

bool hasEmptyKey(std::string_view line) {
    return Utilities::trim(line.substr(0, line.find(','))).empty();
}

} // namespace

SheetParser::SheetParser(std::string name, std::string_view text)
    : sheet_{.name = std::move(name)}, lines_(Utilities::csv::markedLines(text)) {
    if (isDone()) return;
    const auto header = Utilities::splitTrimmed(lines_[nextLine_++], ",");
    for (std::size_t column = 1; column < header.size(); ++column)
        sheet_.lang.push_back({.lang = header[column]});
}

void SheetParser::parseLine() {
    const std::string& line = lines_[nextLine_++];
    // Only the start of a row is tested: a line that continues one may well begin with a comma.
    if (row_.empty() && hasEmptyKey(line)) return;

    row_ += line;
    commasInRow_ += std::ranges::count(line, ',');
    // With two languages a row needs two commas. "a,b" has one and waits; "c,d" is then appended
    // without a separator, and "a,bc,d" gives the cells a, bc and d.
    if (commasInRow_ < sheet_.lang.size()) return platform::logError("Error " + keyOf(row_));

    addRow(Utilities::csv::cells(std::exchange(row_, {})));
    commasInRow_ = 0;
}

void SheetParser::addRow(std::vector<std::string> cells) {
    for (std::size_t column = 0; column < sheet_.lang.size(); ++column)
        sheet_.lang[column].key.push_back({cells.front(), std::move(cells[column + 1])});
}

NameDictionary SheetParser::finish() {
    while (!isDone())
        parseLine();
    // Moves the sheet out, so the parser is spent afterwards. A row still short of commas at the
    // end is dropped.
    return std::move(sheet_);
}

engine::Routine parseAcrossFrames(SaveLocalizationText texts, std::chrono::milliseconds slice,
                                  SheetList& sheets) {
    using Clock = std::chrono::steady_clock;
    auto sliceStart = Clock::now();
    for (std::size_t i = 0; i < texts.name.size(); ++i) {
        SheetParser parser(texts.name[i], texts.text[i]);
        while (!parser.isDone()) {
            parser.parseLine();
            // Tested after a line, so every frame gets at least one done. The clock runs on from
            // sheet to sheet, which lets many short sheets share a slice.
            if (Clock::now() - sliceStart <= slice) continue;
            co_await engine::nextFrame();
            sliceStart = Clock::now();
        }
        sheets.push_back(parser.finish());
    }
}

} // namespace Tessavon
