#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessavon::records {

/// Each list holds one flag. The lists came with later versions, so an older file lacks some.
struct SaveSettings {
    bool FirstStart = false;
    bool Sound = false;
    bool AnimationColliders = false;
    bool LookClossed = false;
    int lang = 0;
    std::optional<std::vector<bool>> rtt; ///< Ads are enabled.
    std::optional<std::vector<bool>> help;
    std::optional<std::vector<bool>> vibration;

    void check() const;

    static constexpr std::string_view file = "/qwerty/qwertySeT.sv";
    static constexpr std::string_view className = "SaveSettings";
    static void members(auto& self, auto&& visit) {
        visit("FirstStart", self.FirstStart);
        visit("Sound", self.Sound);
        visit("AnimationColliders", self.AnimationColliders);
        visit("LookClossed", self.LookClossed);
        visit("lang", self.lang);
        visit("rtt", self.rtt);
        visit("help", self.help);
        visit("vibration", self.vibration);
    }
};

/// The install's player id, and the version of the game that ran last.
struct SaveVersionGame {
    std::string idPlayer;
    std::string version;

    static constexpr std::string_view file = "/qwerty/qwertySV.sv";
    static constexpr std::string_view className = "SaveVersionGame";
    static void members(auto& self, auto&& visit) {
        visit("idPlayer", self.idPlayer);
        visit("version", self.version);
    }
};

} // namespace Tessavon::records
