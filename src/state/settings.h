#pragma once

#include <string>

namespace Tessavon {

/// The player's options. The tutorial and an online catch-up change some for a while without saving them.
///
/// A load writes a missing file from the current values. A damaged one is logged, changes nothing and is left
/// as it is. A save that fails is logged and gives false.
struct SettingsState {
    static constexpr int russian = 0;

    bool FirstStart = true; ///< No language has been chosen yet.
    bool Sound = true;
    bool AnimationColliders = true; ///< Animate the scoring of closed areas.
    bool LookClossed = true;        ///< Move the camera to each area while it is scored.
    bool root = true;               ///< Ads are enabled.
    std::string version = "0";      ///< The version that ran last, once `LoadVersion` has found one.
    std::string idPlayer = "0";     ///< The install's player id; "0" until one is made.
    bool Vibration = true;
    bool UpdateGame = false; ///< Another version of the game is published.

    /// The language of the texts as an index of `languageNames`. Any other name or index stands for English.
    static int lang();
    static void setLang(int index);

    /// These two also keep the language and `Base.help`. An older file is brought up to date on loading.
    void LoadSettings();
    bool SaveSettings() const;
    /// Writes only `Base.help` over the stored settings, so that no option forced for a while is kept.
    bool saveHelp() const;

    void LoadVersion();
    /// Stores the running version, not `version`.
    bool SaveVersion() const;

    /// Sets `UpdateGame` from the remote number "version_free".
    void CheckUpdate();
};

extern SettingsState Settings;

} // namespace Tessavon
