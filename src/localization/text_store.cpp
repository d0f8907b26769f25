/*
 * Loads the sheets into the shared TextStore and derives from them the dictionary that lookups
 * read. LoadDictionary tries the cache first and falls back to ReadResourse, which parses at once;
 * ReadResourseBackGround does the same work over several frames. Both hand their sheets to
 * adoptSheets, which replaces the texts and writes the cache. GetChars and ReplaceMarkers work on
 * text alone and leave the store as it is.
 */
#include "localization/text_store.h"

#include "engine/world.h"
#include "localization/sheet_parser.h"
#include "platform/log.h"
#include "platform/text_encoding.h"
#include "utilities/data/text_assets.h"
#include "utilities/tables/csv_text.h"

#include <fmt/format.h>

#include <set>

namespace Tessavon::LocalizationManager {
namespace {

constexpr std::chrono::milliseconds builtInSlice(30);

SaveLocalizationText readBuiltInSheets(std::string_view path) {
    SaveLocalizationText sheets{.name = Utilities::listTextAssets(path), .text = {}};
    for (const std::string& name : sheets.name)
        sheets.text.push_back(Utilities::readTextAsset(path, name));
    return sheets;
}

void adoptSheets(SheetList sheets) {
    TextStore& store = textStore();
    store.LocalText = std::move(sheets);
    // addTexts keeps the first text of a key, so old entries left in place would win over the new
    // sheets.
    store.Dictionary.clear();
    addTexts(store.Dictionary, store.LocalText, allLanguages);
    store.readLocalization = true;
    // Comes after LocalText is replaced, since that is what gets written.
    SaveDictionary();
}

// The texts of all sheets in one language share a map, so a key also counts as repeated when two
// sheets have it.
void addColumn(TextsByKey& texts, const LangDictionary& column) {
    for (const KeyDictionary& row : column.key)
        if (!texts.try_emplace(row.key, row.text).second)
            platform::logWarning(fmt::format("The key {} is repeated in {}", row.key, column.lang));
}

// Ё and ё are listed singly because they lie outside the run from А to я. Both ends of each range
// are included.
std::set<char32_t> basicAlphabet() {
    std::set<char32_t> characters = {U'Ё', U'ё', U'Ξ'};
    for (const auto& [first, last] : {std::pair(U' ', U'~'), std::pair(U'А', U'я')})
        for (char32_t character = first; character <= last; ++character)
            characters.insert(character);
    return characters;
}

} // namespace

TextStore& textStore() {
    return engine::world().service<TextStore>();
}

void addTexts(TextsByLanguage& dictionary, const SheetList& sheets, std::string_view language) {
    for (const NameDictionary& sheet : sheets)
        for (const LangDictionary& column : sheet.lang)
            if (language == allLanguages || column.lang == language)
                addColumn(dictionary[column.lang], column);
}

// Reading a language that is already in the dictionary changes no text, but logs a warning for
// every key.
void ReadDictionary(std::string_view langLoad) {
    platform::logInfo(fmt::format("Read Dictionary {}", langLoad));
    TextStore& store = textStore();
    addTexts(store.Dictionary, store.LocalText, langLoad);
    store.readLocalization = true;
}

void LoadDictionary() {
    if (LoadStartDictionary()) return;
    ReadResourse(builtInFolder);
    platform::logInfo("<color=red>Error. Read Resourse</color>");
}

void ReadResourse(std::string_view path) {
    platform::logInfo("Read Resourse");
    const SaveLocalizationText texts = readBuiltInSheets(path);
    SheetList sheets;
    for (std::size_t i = 0; i < texts.name.size(); ++i)
        sheets.push_back(SheetParser(texts.name[i], texts.text[i]).finish());
    adoptSheets(std::move(sheets));
}

// The path is taken by value, because the routine still needs it after its first wait, when the
// caller's string may be gone.
engine::Routine ReadResourseBackGround(std::string path) {
    platform::logInfo("Read Resourse Background Start");
    textStore().Dictionary.clear();
    textStore().LocalText.clear();
    co_await engine::nextFrame();
    SheetList sheets;
    co_await parseAcrossFrames(readBuiltInSheets(path), builtInSlice, sheets);
    // LocalText was emptied before the first wait. If it holds sheets now, a lookup loaded them in
    // the meantime, and the ones parsed here are discarded.
    const bool loadedByLookup = !textStore().LocalText.empty();
    if (!loadedByLookup) adoptSheets(std::move(sheets));
    platform::logInfo("Read Resourse Background End");
}

std::string GetChars() {
    if (std::ranges::count(Utilities::listTextAssets(builtInFolder), "Common") == 0) return "";
    std::set<char32_t> characters = basicAlphabet();
    // Each character enters in both cases, so "б" in the sheet also brings "Б"; the set drops
    // repeats and sorts by code point.
    for (const char32_t character : platform::toUtf32(Utilities::readTextAsset(builtInFolder, "Common")))
        characters.insert({platform::toLowerCase(character), platform::toUpperCase(character)});
    return platform::toUtf8(std::u32string(characters.begin(), characters.end()));
}

std::string ReplaceMarkers(std::string_view text) {
    return Utilities::csv::decodeLineBreaks(text);
}

} // namespace Tessavon::LocalizationManager
