#pragma once

#include <array>
#include <string_view>

namespace Tessavon {

/// The columns of the text sheets, by the index that the settings store.
inline constexpr std::array<std::string_view, 10> languageNames = {
    "Russian", "Chinese", "German",  "Japanese", "French",
    "English", "Korean",  "Spanish", "Hindi",    "Portuguese"};

/// The same languages as fonts know them.
inline constexpr std::array<std::string_view, languageNames.size()> languageTags = {
    "ru", "zh-TW", "de", "ja", "fr", "en", "ko", "es", "hi", "pt"};

inline constexpr std::string_view defaultLanguage = "English";

/// The column of remote settings, which is kept like a language.
inline constexpr std::string_view numbersColumn = "Numbers";

} // namespace Tessavon
