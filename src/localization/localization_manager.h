#pragma once

#include "engine/signal.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// The game's texts by language and key, from the sheets in the assets' folder "Localization". They are
/// loaded by the first lookup, unless `LocalizationSync` has done it. Main thread only.
namespace Tessavon::LocalizationManager {

/// The text of `key` in the current language. An empty one falls back to English, as does a language
/// without texts. A missing key is logged and gives "".
std::string Localize(std::string_view key);
/// With the arguments in the place of "{0}", "{1}" and so on. Throws std::invalid_argument if they do not
/// fit.
std::string Localize(std::string_view key, const std::vector<std::string>& args);
template <class... Arguments>
requires(sizeof...(Arguments) > 0) std::string Localize(std::string_view key, const Arguments&... args) {
    return Localize(key, std::vector<std::string>{fmt::to_string(args)...});
}

/// Loads nothing, so it is false while the current language is not loaded.
bool HasKey(std::string_view key);

/// A remote setting from the column "Numbers". Every failure is logged and gives zero.
std::string NumberString(std::string_view key);
int NumberInt(std::string_view key);
float NumberFloat(std::string_view key);

/// One of `languageNames`, unless something else was set.
const std::string& Language();
/// Raises `LocalizationChanged`, also for the same language: that is how all texts are refreshed.
void setLanguage(std::string_view language);
void AutoLanguage();
engine::Signal<>& LocalizationChanged();

/// Whether the local texts are loaded.
bool readLocalization();

} // namespace Tessavon::LocalizationManager
