/*
 * Reads and writes whole records, taking the path from the record type's own `file`. Reading goes
 * through the size-limited file read, deserialising and then the record's `check`, and a format or
 * file error on that way ends as a log line and an empty result. The templates are defined here,
 * so they exist only for the types instantiated at the end.
 */
#include "state/records/record_file.h"

#include "nrbf/deserialize.h"
#include "nrbf/serialize.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "state/records/companion_records.h"
#include "state/records/player_records.h"
#include "state/records/saved_game_record.h"
#include "state/records/settings_records.h"
#include "state/records/statistics_record.h"

#include <fmt/core.h>

namespace Tessavon::records {
namespace {

constexpr std::string_view recordFolder = "/qwerty";
// 16 shifted by 20 bits is 16,777,216 bytes, or 16 MiB.
constexpr std::size_t fileSizeLimit = std::size_t{16} << 20;

} // namespace

template <class R>
bool RecordFile<R>::exists() {
    return platform::fileExists(platform::dataPath(R::file));
}

template <class R>
std::optional<R> RecordFile<R>::read() {
    if (!exists()) return std::nullopt;
    const platform::Path path = platform::dataPath(R::file);
    try {
        R record = nrbf::deserialize<R>(platform::readFileOrThrow(path, fileSizeLimit));
        // Compiled in only for types that have a `check`; `SaveRoom`, for example, has none. It
        // must stay inside the `try`, because it reports bad values by throwing `FormatError`.
        if constexpr (requires { record.check(); }) record.check();
        return record;
    } catch (const nrbf::FormatError& error) {
        platform::logError(fmt::format("{} is damaged: {}", path.string(), error.what()));
    } catch (const platform::FileError& error) {
        platform::logError(error.what());
    }
    return std::nullopt;
}

template <class R>
std::optional<R> RecordFile<R>::readOrCreate(const R& first) {
    // A damaged file therefore gives nothing and is not overwritten with `first`; only a missing
    // one is created.
    if (exists()) return read();
    write(first);
    return first;
}

template <class R>
bool RecordFile<R>::write(const R& record) {
    // The folder comes first, and if that step fails, `&&` skips the file. This also runs for
    // `SaveLog`, whose file lies outside the folder.
    return platform::createFolder(platform::dataPath(recordFolder)) &&
           platform::writeFile(platform::dataPath(R::file), nrbf::serialize(record));
}

template <class R>
bool RecordFile<R>::remove() {
    return platform::removeFile(platform::dataPath(R::file));
}

// A new record type needs its own line here, or its callers will not link.
template struct RecordFile<Cards>;
template struct RecordFile<RandomAddCardsGeneral>;
template struct RecordFile<SaveCards>;
template struct RecordFile<SavedGameMoves>;
template struct RecordFile<SaveLog>;
template struct RecordFile<SaveOnlinePlayer>;
template struct RecordFile<SavePlayer>;
template struct RecordFile<SaveRoom>;
template struct RecordFile<SaveSettings>;
template struct RecordFile<SaveStatisticsGame>;
template struct RecordFile<SaveVersionGame>;
template struct RecordFile<TimeGame>;

} // namespace Tessavon::records
