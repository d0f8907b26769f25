#pragma once

#include "engine/routine.h"
#include "localization/sheet_records.h"

#include <map>
#include <unordered_map>

// What the localizer holds and how it is loaded. Screens need only localization_manager.h.
namespace Tessavon::LocalizationManager {

inline constexpr std::string_view builtInFolder = "Localization";
inline constexpr std::string_view allLanguages = "All";

using TextsByKey = std::unordered_map<std::string, std::string>;
using TextsByLanguage = std::map<std::string, TextsByKey, std::less<>>;

struct TextStore {
    /// What lookups read. A language enters it from `LocalText` when it is first needed.
    TextsByLanguage Dictionary;
    /// All sheets: the content of the cache file.
    SheetList LocalText;
    /// The sheets that the last sync downloaded.
    SaveLocalizationText LocalizationText;
    /// Whether those wait to be parsed.
    bool loadLocalization = false;
    /// Whether the local texts are loaded; never cleared.
    bool readLocalization = false;
};

TextStore& textStore();

/// Adds the texts that `sheets` have in `language`. A repeated key is logged and keeps its first text.
void addTexts(TextsByLanguage& dictionary, const SheetList& sheets, std::string_view language);

/// Fills the dictionary for one language, or for `allLanguages`, from `LocalText`.
void ReadDictionary(std::string_view langLoad);
/// Loads the cache or, if it cannot be used, parses the built-in sheets.
void LoadDictionary();

/// Replaces all texts by the built-in sheets of the folder `path`, and writes the cache.
void ReadResourse(std::string_view path);
/// The same across frames. A lookup that cannot wait for it loads the texts itself.
engine::Routine ReadResourseBackGround(std::string path);

/// Writes `LocalText` to the cache file. A failure is logged.
void SaveDictionary();
/// Takes `LocalText` from the cache file, if this version of the app wrote it, after the last change of a
/// built-in sheet, with as many sheets as the `LocalizationSync` has. Tells whether it did.
bool LoadStartDictionary();

/// A basic alphabet and the characters of the sheet "Common" in both cases, sorted, each once.
std::string GetChars();
/// Turns every "||" into a line feed.
std::string ReplaceMarkers(std::string_view text);

} // namespace Tessavon::LocalizationManager
