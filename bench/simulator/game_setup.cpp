/*
 * Draws a game's set-up from its seed and copies a set-up into the global state, storing the
 * settings and players on the way. mix replaces the players, mode, additions and options but keeps
 * the frame rate and the chance of pauses; apply works with or without it.
 */
#include "simulator/game_setup.h"

#include "engine/random.h"
#include "state/base.h"
#include "state/setting_player.h"
#include "state/settings.h"

namespace sim {
namespace {

using namespace Tessavon;

// Tosses a coin for each index, as the upper bound of range is exclusive.
std::vector<int> someOf(int count, engine::Random& random) {
    std::vector<int> chosen;
    for (int index = 0; index < count; ++index)
        if (random.range(0, 2) == 1) chosen.push_back(index);
    return chosen;
}

ModeFlags flagsAt(const std::vector<int>& indices) {
    ModeFlags flags;
    for (const int index : indices)
        flags[index] = true;
    return flags;
}

} // namespace

void GameSetup::mix() {
    // Its own stream of numbers, so that the set-up says nothing about the first cards.
    engine::Random random(~seed);
    // The order of the draws is part of what a seed means: moving one changes the set-ups of
    // existing seeds.
    levels.resize(random.range(minPlayers, seatCount + 1));
    for (int& level : levels)
        level = random.range(0, computerLevelCount);
    mode = random.range(0, modeCount);
    additions = someOf(additionCount, random);
    options = someOf(optionCount, random);
}

void GameSetup::apply() const {
    Base.help = false;
    Settings.FirstStart = false;
    Settings.SaveSettings();

    Base.gameMod = flagsAt({mode});
    Base.gameAddition = flagsAt(additions);
    Base.options = flagsAt(options);
    SettingPlayer.quantityPlayer = static_cast<int>(levels.size());
    for (int seat = 0; seat < SettingPlayer.quantityPlayer; ++seat) {
        SettingPlayer.namePlayer[seat] = SettingPlayerState::NamePlayer(seat);
        SettingPlayer.iconPlayer[seat] = seat;
        SettingPlayer.colorPlayer[seat] = seat;
        // Every seat is played by the computer.
        SettingPlayer.comp[seat] = true;
        SettingPlayer.complvl[seat] = levels[seat];
    }
    SettingPlayer.SavePlayer();
}

} // namespace sim
