/*
 * Keeps the parsed text sheets in a file, so that a later start need not parse the built-in ones.
 * `SaveDictionary` writes the local texts with the app's version, and `LoadStartDictionary` takes
 * them back only if the version, the number of sheets and the file times fit. When it returns
 * false the text store is unchanged, and the caller has to load the texts in another way.
 */
#include "localization/localization_sync.h"
#include "localization/text_store.h"
#include "nrbf/deserialize.h"
#include "nrbf/serialize.h"
#include "platform/paths.h"
#include "platform/version.h"
#include "utilities/attempt.h"

namespace Tessavon::LocalizationManager {
namespace {

using CacheRecord = Tessavon::SaveDictionary;

platform::Path cacheFile() {
    return platform::dataPath("/lc/lctd.sv");
}

/// Sheets also change between two builds of one version.
bool isOlderThanASheet(const platform::Path& file) {
    const auto written = std::filesystem::last_write_time(file);
    return std::ranges::any_of(std::filesystem::directory_iterator(platform::assetPath(builtInFolder)),
                               [&](const auto& sheet) { return sheet.last_write_time() > written; });
}

std::optional<SheetList> readValidCache(std::size_t sheetCount) {
    const platform::Path file = cacheFile();
    // The file must be known to exist before its time is read, because `last_write_time` throws
    // for a missing one.
    if (!platform::fileExists(file) || isOlderThanASheet(file)) return std::nullopt;
    auto record = nrbf::deserialize<CacheRecord>(platform::readFileOrThrow(file));
    if (record.versionText != platform::appVersion() || record.Dictionary.size() != sheetCount)
        return std::nullopt;
    return std::move(record.Dictionary);
}

} // namespace

void SaveDictionary() {
    const CacheRecord record{std::string(platform::appVersion()), textStore().LocalText};
    platform::writeFile(cacheFile(), nrbf::serialize(record));
}

bool LoadStartDictionary() {
    const LocalizationSync* sync = LocalizationSync::instance();
    if (!sync) return false;
    std::optional<SheetList> sheets;
    // An unreadable cache ends up like a missing one: `sheets` stays empty and the function
    // returns false.
    Utilities::attempt([&] { sheets = readValidCache(sync->Sheets.size()); }, "The text cache is not used: ");
    if (!sheets) return false;

    platform::logInfo("Read Save");
    textStore().LocalText = std::move(*sheets);
    textStore().readLocalization = true;
    return true;
}

} // namespace Tessavon::LocalizationManager
