#pragma once

#include "engine/ui/text_input.h"
#include "menus/setup/look_picker.h"
#include "menus/setup/player_new_game.h"
#include "net/client.h"
#include "online/pulses.h"

namespace Tessavon {

/// The controller of the scene "NewGameOnline", where the players of a room choose how they appear and
/// declare themselves ready. The seats that it gathers in `SettingPlayer` become those of the game.
class LobbyNewGame final : public Component, public net::Listener {
public:
    // Set by the scene.
    Ref<ui::Text> NameRoom;
    PerSeat<Ref<PlayerNewGame>> Player;
    Ref<ui::TextInput> NameEdit;
    Ref<LookPicker> looks;
    Ref<ui::Button> Ready;
    Ref<ui::Text> readyLabel;
    Ref<ui::Button> StartGame;
    Ref<ui::Text> StartGame1; ///< The start button's label.
    Ref<ui::Text> SaveText;   ///< Says why the game cannot start yet.
    Ref<Object> Loading;

    // The controls.
    static void ButSelectedIcon(int icon);
    static void ButSelectedColor(int color);
    static void EndEditName(const std::string& name);
    static void ButSelectedRandomPlay();
    void ButReady();
    void ToGame() const;
    static void ExitGame();
    /// On the master, removes the player of that row from the room.
    static void RemuvePlayer(int seat);
    /// On the master, gives the room one more place if the row is beyond its last.
    static void AddPlayer(int seat);

    void onLeftRoom() override;
    void onPlayerEntered(const net::Player& player) override;
    void onPlayerLeft(const net::Player& player) override;
    void onEvent(const net::Event& event) override;

private:
    void onFirstFrame() override;
    void onFrame() override;

    void remindOfReadyButton();
    Routine AnimReady() const;
    void OpenEditingPlayer() const;
    void showRows(const net::Room& room) const;
    void showReadyButton() const;
    void showStartButton(const net::Room& room);

    float times = 0; ///< Seconds towards the next reminder.
    Pulses pulses_;
};

} // namespace Tessavon
