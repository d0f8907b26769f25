#pragma once

#include "engine/vocabulary.h"
#include "state/seats.h"

#include <string>

namespace Tessavon {

class NewGame;
class PlayerOnlineNewGame;

/// Who sits at the table, and how the player appears online.
///
/// A load writes a missing file first. A damaged one is logged, changes nothing and is left as it is. A save
/// that fails is logged and gives false.
struct SettingPlayerState {
    static constexpr Array<Color, colorCount> color{
        Color::hex(0x0F0FEB), Color::hex(0xF00A0A), Color::hex(0xFFFF00), Color::hex(0x00FF00),
        Color::hex(0x1E1E1E), Color{1, 0.5F, 0, 1}, Color::hex(0x00C8FF), Color::hex(0xF0F0F0)};

    /// The default name for each icon: in Russian, and in every other language.
    static constexpr Array<std::string_view, iconCount> name0{"Макс",  "Элли", "Роберт", "Райли",
                                                              "Артур", "Софи", "Марвин", "Саманта"};
    static constexpr Array<std::string_view, iconCount> name1{"Max",   "Elly",   "Robert", "Riley",
                                                              "Artur", "Sophie", "Marvin", "Samantha"};

    // The set-up screen and its seat editor.
    Ref<NewGame> newGame;
    int selectedPlayer = noSelectedSeat;
    int selectedColor = noColor;
    int selectedIcon = noIcon;
    bool selectedComp = false;
    int selectedCompLvl = 0;

    // The seats.
    PerSeat<int> iconPlayer{0, 1, noIcon, noIcon, noIcon, noIcon};
    PerSeat<int> colorPlayer{0, 1, noColor, noColor, noColor, noColor};
    PerSeat<std::string> namePlayer{"Max", "Elly"};
    SharedArray<bool, seatCount> comp{false, true, true, true, true, true}; ///< Played by the computer.
    PerSeat<int> complvl{2, 1, 2, 1, 2, 1};
    int quantityPlayer = 2;
    bool randomgamerplayer = true; ///< The first player is drawn at random.
    int gamerplay = 0;             ///< The first player otherwise.

    // The online identity, and what it was before the last pick.
    std::string namePlayerOnline = "Player ";
    int iconPlayerOnline = 0;
    int colorPlayerOnline = 0;
    int iconPlayerOnlineLast = 0;
    int colorPlayerOnlineLast = 0;

    // The waiting room.
    List<Ref<PlayerOnlineNewGame>> playerOnline;
    List<std::string> NamePlayerNewGame;
    PerSeat<std::string> nickName;
    PerSeat<bool> ready;
    Ref<PlayerOnlineNewGame> player; ///< This device's seat.
    std::string room;                ///< The room to return to; empty if there is none.

    /// The default name for an icon, in the current language.
    static std::string NamePlayer(int icon);

    /// Reads the seats, and the mode, additions and options into `Base`. An older file is brought up to date.
    void LoadPlayer();
    /// Stores the set-up of a new game, and removes the saved game, which needs the set-up that it replaces.
    bool SavePlayer() const;

    void LoadOnlinePlayer();
    bool SaveOnlinePlayer() const;

    void LoadRoom();
    bool SaveRoom() const;
};

extern SettingPlayerState SettingPlayer;

} // namespace Tessavon
