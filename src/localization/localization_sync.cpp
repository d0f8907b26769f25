/*
 * Brings the texts up to date from a remote spreadsheet while the game runs. `onKept` gets the
 * local texts, from the cache or the built-in sheets, and starts the download without waiting for
 * them. The downloaded text is put into the shared store and `loadLocalization` is set. `onFrame`
 * waits until both sides are there, in whichever order they come, and then starts
 * `ReedBackground`, which parses, merges, saves the cache and has the shown texts refreshed.
 */
#include "localization/localization_sync.h"

#include "localization/localization_manager.h"
#include "localization/sheet_parser.h"
#include "localization/text_store.h"
#include "platform/configuration.h"
#include "platform/log.h"
#include "utilities/data/string_utils.h"
#include "utilities/data/text_assets.h"
#include "utilities/download.h"
#include "utilities/tables/constant.h"
#include "utilities/text.h"

#include <set>

namespace Tessavon {
namespace {

using LocalizationManager::TextStore;
using LocalizationManager::textStore;
using Sheet = LocalizationSync::Sheet;

/// Follows the service's address.
constexpr std::string_view UrlPattern = "/spreadsheets/d/{0}/export?format=csv&gid={1}";
constexpr int checkedLength = 10;
constexpr std::chrono::milliseconds downloadedSlice(20);

// Joins the built-in and the configured sheets by name. With "Menu" and "Cards" built in, and
// "Cards" as 7 and "Shop" as 9 configured, the result is "Menu" without an id, "Cards" with 7 and
// "Shop" with 9.
std::vector<Sheet> configuredSheets() {
    std::vector<Sheet> sheets;
    for (std::string& name : Utilities::listTextAssets(LocalizationManager::builtInFolder))
        sheets.push_back({std::move(name), std::nullopt});
    for (const auto& remote : platform::configuration().spreadsheet.sheets) {
        const auto builtIn = std::ranges::find(sheets, remote.name, &Sheet::Name);
        if (builtIn == sheets.end())
            sheets.push_back({remote.name, remote.id});
        else
            builtIn->Id = remote.id;
    }
    return sheets;
}

// Meant for sheets that have an id, as `sheetsToRequest` gives them: two without one would count
// as a repeat.
bool repeatsAnId(const std::vector<Sheet>& sheets) {
    std::set<std::optional<std::int64_t>> seen;
    return !std::ranges::all_of(sheets, [&](const Sheet& sheet) { return seen.insert(sheet.Id).second; });
}

/// Replaces the sheets of the same names, and gives back the downloads that replace none.
SheetList merge(SheetList& sheets, SheetList downloaded) {
    SheetList unknown;
    for (NameDictionary& sheet : downloaded) {
        const auto known = std::ranges::find(sheets, sheet.name, &NameDictionary::name);
        if (known == sheets.end())
            unknown.push_back(std::move(sheet));
        else
            *known = std::move(sheet);
    }
    return unknown;
}

/// Reads the languages that are loaded anew, with `extra` ahead of the sheet list.
void rebuildDictionary(TextStore& store, const SheetList& extra) {
    // Filled separately, because the loop still walks the old dictionary to learn which languages
    // are loaded.
    LocalizationManager::TextsByLanguage fresh;
    for (const auto& [language, texts] : store.Dictionary) {
        LocalizationManager::addTexts(fresh, extra, language);
        LocalizationManager::addTexts(fresh, store.LocalText, language);
    }
    store.Dictionary = std::move(fresh);
}

} // namespace

LocalizationSync::LocalizationSync(std::function<void()> checkUpdate, platform::HttpLimits limits)
    : TableId(platform::configuration().spreadsheet.id), Sheets(configuredSheets()),
      address_(platform::configuration().spreadsheet.address), checkUpdate_(std::move(checkUpdate)),
      limits_(limits) {}

void LocalizationSync::onKept() {
    if (!LocalizationManager::LoadStartDictionary())
        start(LocalizationManager::ReadResourseBackGround(std::string(LocalizationManager::builtInFolder)));
    DownloadLocalizationStart();
}

void LocalizationSync::onFrame() {
    TextStore& store = textStore();
    if (!store.loadLocalization || !store.readLocalization) return;
    // Cleared before the routine starts, or the next frame would start a second merge of the same
    // download.
    store.loadLocalization = false;
    start(ReedBackground());
}

void LocalizationSync::DownloadLocalizationStart() {
    start(DownloadLocalization(allSheets));
}

engine::Routine LocalizationSync::DownloadLocalization(int sheets) {
    platform::logInfo("Sync started!");
    const std::vector<Sheet> requested = sheetsToRequest(sheets);
    for (const Sheet& sheet : requested)
        platform::logInfo("Sync request: " + sheet.Name);
    // Within the table, only the id tells one address from another, so two sheets with the same id
    // would receive the same texts.
    if (repeatsAnId(requested)) co_return platform::logError("Sync stopped: two sheets have the same id");

    SaveLocalizationText downloaded;
    for (const Sheet& sheet : requested)
        co_await downloadSheet(sheet, downloaded);
    // A sheet that failed is simply absent from the list. If all failed, the flag stays unset and
    // the game keeps its local texts.
    if (!downloaded.name.empty()) {
        textStore().LocalizationText = std::move(downloaded);
        textStore().loadLocalization = true;
    }
    platform::logInfo("Sync ended!");
}

std::vector<Sheet> LocalizationSync::sheetsToRequest(int sheets) const {
    std::vector<Sheet> requested;
    if (address_.empty()) return requested;
    // The number is an index into `Sheets`, not a sheet's id. A sheet without an id is left out
    // even when it is asked for by its index.
    for (int i = 0; i < std::ssize(Sheets); ++i)
        if (Sheets[i].Id && (sheets == allSheets || sheets == i)) requested.push_back(Sheets[i]);
    return requested;
}

// `downloaded` belongs to the routine that awaits this one, and so outlives it. Names and texts
// are matched by position, so both lists must grow together.
engine::Routine LocalizationSync::downloadSheet(Sheet sheet, SaveLocalizationText& downloaded) {
    const std::string url = address_ + fmt::format(UrlPattern, TableId, sheet.Id.value_or(0));
    platform::HttpResponse response;
    co_await Utilities::download(url, limits_, response);
    if (response.failed()) co_return platform::logInfo(response.error);

    std::string text = BytesToString(response.body);
    // A response that did not fail can still be something other than the sheet, such as a web
    // page, and must not replace good texts.
    if (!CheckDownload(text, checkedLength))
        co_return platform::logInfo("No access to server: " + sheet.Name);
    downloaded.name.push_back(sheet.Name);
    downloaded.text.push_back(std::move(text));
    platform::logInfo("Sync was successful: " + sheet.Name);
}

engine::Routine LocalizationSync::ReedBackground() {
    platform::logInfo("Reed Background Start");
    co_await engine::nextFrame();
    TextStore& store = textStore();
    SheetList downloaded;
    co_await parseAcrossFrames(store.LocalizationText, downloadedSlice, downloaded);

    // Merged before saving, because the cache is written from `LocalText`. Sheets that replace
    // none go into the dictionary only, and are not saved.
    const SheetList unknown = merge(store.LocalText, std::move(downloaded));
    LocalizationManager::SaveDictionary();
    rebuildDictionary(store, unknown);
    // Has to follow the rebuild, so that whoever reads the texts again at this signal finds the
    // merged ones.
    LocalizationManager::setLanguage(LocalizationManager::Language());
    if (checkUpdate_) checkUpdate_();
    platform::logInfo("Reed Background End");
}

bool LocalizationSync::CheckDownload(std::string_view text, int lengthText) {
    // Cutting the text short does no harm as long as the first cell fits: "Key,Russian" is cut to
    // "Key,Russia", and its first cell is still "Key".
    const auto cells = Utilities::splitTrimmed(Utilities::firstCharacters(text, lengthText), ",");
    return cells.front() == Utilities::Constant::ONE_KEY_TABLE;
}

std::string LocalizationSync::BytesToString(std::string_view bytes) {
    using namespace std::string_view_literals;
    using enum platform::TextEncoding;
    // The mark of UTF-32 starts with the two bytes that are the whole mark of UTF-16, so the
    // longer one is tested first. The `sv` suffix keeps its zero bytes, at which a plain C string
    // would end.
    auto encoding =
        bytes.starts_with("\xFF\xFE\0\0"sv) ? Utf32Little : Utilities::StringUtils::GetEncoding(bytes);
    if (encoding == Utf7) encoding = Utf8;
    // Were the byte order mark left in, it would be part of the first cell, and `CheckDownload`
    // would refuse the sheet.
    return std::string(Utilities::withoutByteOrderMark(platform::decodeText(bytes, encoding)));
}

} // namespace Tessavon
