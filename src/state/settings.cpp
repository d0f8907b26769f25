/*
 * Copies the options to and from a stored record, keeps the version and player id in a second
 * file, and compares the running version with the published one. Two stored values are no members
 * of `SettingsState`: the language lives in `LocalizationManager` and the help flag in `Base`.
 * `recordOf` gathers them all, so every full save takes the language and help flag as they stand
 * at that moment.
 */
#include "state/settings.h"

#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "platform/version.h"
#include "state/base.h"
#include "state/records/record_file.h"
#include "state/records/settings_records.h"

namespace Tessavon {
namespace {

using SettingsFile = records::RecordFile<records::SaveSettings>;
using VersionFile = records::RecordFile<records::SaveVersionGame>;

constexpr int languageCount = languageNames.size();

// An unknown name gives `languageCount`, as the search then ends at the end of the list. `lang`
// tests for that value.
constexpr int indexOfLanguage(std::string_view name) {
    return static_cast<int>(std::find(languageNames.begin(), languageNames.end(), name) -
                            languageNames.begin());
}

records::SaveSettings recordOf(const SettingsState& settings) {
    return {.FirstStart = settings.FirstStart,
            .Sound = settings.Sound,
            .AnimationColliders = settings.AnimationColliders,
            .LookClossed = settings.LookClossed,
            .lang = SettingsState::lang(),
            .rtt = std::vector{settings.root},
            .help = std::vector{Base.help},
            .vibration = std::vector{settings.Vibration}};
}

/// "1.4.2 beta" compares as "1.4.2".
std::string versionNumber(std::string text) {
    std::erase_if(text, [](char c) { return (c < '0' || c > '9') && c != '.' && c != ','; });
    return text;
}

} // namespace

SettingsState Settings;

int SettingsState::lang() {
    const int index = indexOfLanguage(LocalizationManager::Language());
    return index < languageCount ? index : indexOfLanguage(defaultLanguage);
}

void SettingsState::setLang(int index) {
    const bool isKnown = index >= 0 && index < languageCount;
    LocalizationManager::setLanguage(isKnown ? languageNames[index] : defaultLanguage);
}

void SettingsState::LoadSettings() {
    const auto stored = SettingsFile::readOrCreate(recordOf(*this));
    if (!stored) return;
    FirstStart = stored->FirstStart;
    Sound = stored->Sound;
    AnimationColliders = stored->AnimationColliders;
    LookClossed = stored->LookClossed;
    setLang(stored->lang);
    // A list that the file lacks leaves the current value in place. `front` needs a list that is
    // not empty.
    if (stored->rtt) root = stored->rtt->front();
    if (stored->help) Base.help = stored->help->front();
    if (stored->vibration) Vibration = stored->vibration->front();
    // This has to come last, because it writes the members: any field not yet copied would be
    // overwritten in the file by its old value.
    if (!stored->rtt || !stored->help || !stored->vibration) SaveSettings();
}

bool SettingsState::SaveSettings() const {
    return SettingsFile::write(recordOf(*this));
}

bool SettingsState::saveHelp() const {
    // With nothing stored, the options that can be forced are written as on a first start.
    auto record = SettingsFile::read().value_or(recordOf({.FirstStart = FirstStart, .root = root}));
    // Replaces the whole list, so it also works on an older record without one. Other missing
    // lists stay missing until `LoadSettings` fills them in.
    record.help = std::vector{Base.help};
    return SettingsFile::write(record);
}

void SettingsState::LoadVersion() {
    // A missing file is written with the running version, but `version` keeps its value. The
    // caller can thus tell a first run, where it is still "0", from a later one.
    if (!VersionFile::exists()) {
        SaveVersion();
    } else if (const auto stored = VersionFile::read()) {
        version = stored->version;
        idPlayer = stored->idPlayer;
    }
}

bool SettingsState::SaveVersion() const {
    return VersionFile::write({.idPlayer = idPlayer, .version = std::string(platform::appVersion())});
}

void SettingsState::CheckUpdate() {
    const std::string published = versionNumber(LocalizationManager::NumberString("version_free"));
    // Any difference counts, not only a higher number: with "1.4.2" running, both "1.4.3" and
    // "1.4.1" set the flag. A published "0" never does.
    UpdateGame = published != versionNumber(std::string(platform::appVersion())) && published != "0";
}

} // namespace Tessavon
