#pragma once

#include "engine/routine.h"
#include "localization/sheet_records.h"

#include <chrono>

namespace Tessavon {

/// Parses a text sheet row by row, so that the caller can spread the work over frames.
///
/// A sheet is CSV whose header names the key column and then the languages. A row with an empty key is
/// skipped; one with too few cells is logged and taken to go on in the next line. No text makes it fail.
class SheetParser {
public:
    SheetParser(std::string name, std::string_view text);

    bool isDone() const { return nextLine_ == lines_.size(); }
    /// Precondition: not `isDone()`.
    void parseLine();
    /// Parses what is left and gives up the sheet.
    NameDictionary finish();

private:
    void addRow(std::vector<std::string> cells);

    NameDictionary sheet_;
    std::vector<std::string> lines_;
    std::size_t nextLine_ = 0;
    std::string row_; ///< The lines of the row so far.
    std::size_t commasInRow_ = 0;
};

/// Parses `texts` into `sheets`, which must outlive the routine, and waits for the next frame whenever it
/// has worked for longer than `slice`.
engine::Routine parseAcrossFrames(SaveLocalizationText texts, std::chrono::milliseconds slice,
                                  SheetList& sheets);

} // namespace Tessavon
