#pragma once

#include <optional>

/// Each record type `R` with a `file` is kept whole in that file of the data folder. Where it has a `check`,
/// that throws `nrbf::FormatError` for values that the game could not use.
namespace Tessavon::records {

template <class R>
struct RecordFile {
    static bool exists();

    /// Nothing if the file is missing or damaged. A damaged one is logged in one line and left as it is.
    static std::optional<R> read();

    /// As `read`, but a missing file is written from `first`, which is given even if that fails.
    static std::optional<R> readOrCreate(const R& first);

    /// A failure is logged, leaves the old file whole and gives false.
    static bool write(const R& record);

    /// True if the file is gone, whether or not it was there. A failure is logged.
    static bool remove();
};

} // namespace Tessavon::records
