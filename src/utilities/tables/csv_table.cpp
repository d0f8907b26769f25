/*
 * Parses CSV text into a header and rows, and answers lookups by row key and column name. SetText
 * drops ignorable lines, takes the first remaining one as the header and stores the others as
 * rows. Lookups scan the rows or the header from the start, so repeated searches in a large table
 * cost time in proportion to its size.
 */
#include "utilities/tables/csv_table.h"

#include "utilities/loading_task.h"
#include "utilities/tables/constant.h"
#include "utilities/tables/csv_text.h"
#include "utilities/text.h"

#include <algorithm>

namespace Utilities {

void CSVTable::SetText(std::string_view text, LoadingTask* progress, const std::function<void()>& action) {
    const auto report = [progress](float share) {
        if (progress != nullptr) progress->Progress = share;
    };
    // Cleared before parsing, so that a bad version number leaves the table empty instead of
    // holding old rows.
    header.clear();
    rows.clear();

    // The quoting is the first half of the progress, the lines are the second.
    const auto lines = csv::markedLines(text, [&](float share) { report(share / 2); });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsIgnorableString(lines[i])) continue;
        if (header.empty())
            setHeader(csv::cells(lines[i]));
        else
            rows.push_back(csv::cells(lines[i]));
        report((static_cast<float>(i + 1) / static_cast<float>(lines.size()) + 1) / 2);
    }
    report(1);
    if (action) action();
}

void CSVTable::setHeader(Row cells) {
    const auto parts = splitTrimmed(cells.front(), Constant::VERSION_DELIMITER);
    // "Index#3" gives version 3 and a first column named "Index". A throw here comes before
    // `header` is set.
    if (parts.size() > 1) version = parseInt(parts[1]);
    cells.front() = parts.front();
    header = std::move(cells);
}

bool CSVTable::IsIgnorableString(std::string_view s) {
    const std::string_view line = trim(s);
    // A line such as " , ," is ignored, but ",5" is a row with an empty key.
    return line.find_first_not_of(" ,") == std::string_view::npos || line.starts_with(Constant::COMMENT);
}

const CSVTable::Row* CSVTable::GetRow(std::string_view rowName) const {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.front() == rowName; });
    // The pointer leads into `rows` and is invalid once SetText replaces them.
    return found == rows.end() ? nullptr : &*found;
}

int CSVTable::GetColumnIndex(std::string_view columnName) const {
    const auto found = std::ranges::find(header, columnName);
    return found == header.end() ? -1 : static_cast<int>(found - header.begin());
}

std::string CSVTable::GetValue(std::string_view rowName, std::string_view columnName,
                               std::string_view defaultValue) const {
    const int column = GetColumnIndex(columnName);
    const Row* row = GetRow(rowName);
    // A short row counts as a miss: with 2 cells, column 3 gives the default.
    if (column < 0 || row == nullptr || column >= std::ssize(*row)) return std::string(defaultValue);
    return (*row)[column];
}

std::vector<std::string> CSVTable::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (const Row& row : rows)
        keys.push_back(row.front());
    return keys;
}

CSVTable::CellsByKey CSVTable::GetAll() const {
    CellsByKey all;
    for (const Row& row : rows) {
        CellsByColumn cells;
        // Cells beyond the header have no name and are dropped; columns that a short row lacks are
        // absent from the map.
        for (std::size_t column = 0; column < std::min(row.size(), header.size()); ++column)
            cells[header[column]] = row[column];
        // A repeated key replaces the whole earlier entry, whereas GetRow and GetValue use the
        // first row.
        all[row.front()] = std::move(cells);
    }
    return all;
}

} // namespace Utilities
