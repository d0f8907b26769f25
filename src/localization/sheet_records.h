#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessavon {

/// One row's text in one column.
struct KeyDictionary {
    std::string key;
    std::string text;

    static constexpr std::string_view className = "KeyDictionary";
    static void members(auto& self, auto&& visit) {
        visit("key", self.key);
        visit("text", self.text);
    }
};

/// One language column of a sheet.
struct LangDictionary {
    std::string lang;
    std::vector<KeyDictionary> key = {};

    static constexpr std::string_view className = "LangDictionary";
    static void members(auto& self, auto&& visit) {
        visit("lang", self.lang);
        visit("key", self.key);
    }
};

/// One parsed sheet.
struct NameDictionary {
    std::string name;
    std::vector<LangDictionary> lang = {};

    static constexpr std::string_view className = "NameDictionary";
    static void members(auto& self, auto&& visit) {
        visit("name", self.name);
        visit("lang", self.lang);
    }
};

using SheetList = std::vector<NameDictionary>;

/// The content of the cache file.
struct SaveDictionary {
    std::string versionText; ///< Of the app that wrote it.
    SheetList Dictionary;

    static constexpr std::string_view className = "SaveDictionary";
    static void members(auto& self, auto&& visit) {
        visit("versionText", self.versionText);
        visit("Dictionary", self.Dictionary);
    }
};

/// Sheets that are not parsed yet: their names and whole CSV texts, index by index.
struct SaveLocalizationText {
    std::vector<std::string> name;
    std::vector<std::string> text;
};

} // namespace Tessavon
