#pragma once

#include "state/game_modes.h"
#include "state/seats.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessavon::records {

/// The set-up with which the last game on this device was started.
struct SavePlayer {
    using ModeFlags = std::array<bool, modeFlagCount>;

    int quantityPlayer = 0;
    bool randomgamerplayer = false;
    int gamerplay = 0;
    std::array<std::string, seatCount> namePlayer{};
    std::array<int, seatCount> iconPayer{};
    std::array<int, seatCount> colorPlayer{};
    std::array<bool, seatCount> comp{};
    std::array<int, seatCount> complvl{};
    std::optional<std::vector<ModeFlags>> gameMod; ///< Mode, additions and options; an older file lacks it.

    void check() const;

    static constexpr std::string_view file = "/qwerty/qwertySP.sv";
    static constexpr std::string_view className = "SavePlayer";
    static void members(auto& self, auto&& visit) {
        visit("quantityPlayer", self.quantityPlayer);
        visit("randomgamerplayer", self.randomgamerplayer);
        visit("gamerplay", self.gamerplay);
        visit("namePlayer", self.namePlayer);
        visit("iconPayer", self.iconPayer);
        visit("colorPlayer", self.colorPlayer);
        visit("comp", self.comp);
        visit("complvl", self.complvl);
        visit("gameMod", self.gameMod);
    }
};

/// How the player appears in online games.
struct SaveOnlinePlayer {
    std::string name;
    int icon = 0;
    int color = 0;

    void check() const;

    static constexpr std::string_view file = "/qwerty/qwertySPO.sv";
    static constexpr std::string_view className = "SaveOnlinePlayer";
    static void members(auto& self, auto&& visit) {
        visit("name", self.name);
        visit("icon", self.icon);
        visit("color", self.color);
    }
};

/// The online room to return to; empty if there is none.
struct SaveRoom {
    std::string room;

    static constexpr std::string_view file = "/qwerty/qwertyR.sv";
    static constexpr std::string_view className = "SaveRoom";
    static void members(auto& self, auto&& visit) { visit("room", self.room); }
};

} // namespace Tessavon::records
