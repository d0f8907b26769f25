#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

class LoadingTask;

/// One parsed CSV table: a header of column names, and rows that are keyed by their first cell. The
/// header's first cell may carry the table's version, as in "Index#3". Lines that are blank, hold only
/// commas or start with "//" do not count. A table without a header answers as if nothing matched.
class CSVTable {
public:
    using Row = std::vector<std::string>;
    using CellsByColumn = std::map<std::string, std::string, std::less<>>;
    using CellsByKey = std::map<std::string, CellsByColumn, std::less<>>;

    int version = 0;
    Row header;
    std::vector<Row> rows; ///< Each has at least one cell, and may be narrower or wider than the header.

    /// Replaces the content by what `text` says, advancing `progress` to 1 and then running `action`.
    /// May run on any thread. Throws std::invalid_argument, and leaves no header and no rows, if the
    /// version is not an integer.
    void SetText(std::string_view text, LoadingTask* progress = nullptr,
                 const std::function<void()>& action = {});
    void SetText(const CSVTable& table) { *this = table; }

    static bool IsIgnorableString(std::string_view s);

    /// The first row with that key, or null.
    const Row* GetRow(std::string_view rowName) const;
    /// The first column of that name, or -1.
    int GetColumnIndex(std::string_view columnName) const;
    /// `defaultValue` if there is no such cell; an empty cell gives the empty string.
    std::string GetValue(std::string_view rowName, std::string_view columnName,
                         std::string_view defaultValue = "") const;
    /// In the file's order, repeated keys included.
    std::vector<std::string> GetKeys() const;
    bool HasKey(std::string_view key) const { return GetRow(key) != nullptr; }
    /// Of repeated keys or column names, this keeps the last.
    CellsByKey GetAll() const;
    int GetVersion() const { return version; }

private:
    void setHeader(Row cells);
};

} // namespace Utilities
