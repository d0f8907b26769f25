#pragma once

#include "engine/ui/text_input.h"
#include "net/client.h"
#include "online/lobby/room_list.h"
#include "online/room_name.h"
#include "widgets/choice.h"

namespace Tessavon {

/// The address of the room server in the configuration.
net::Address serverAddress();

/// The controller of the scene "Lobby": it connects to the room server, lists the open rooms, creates and
/// joins rooms, and returns to the room of a game that was left unfinished.
class Lobby final : public Component, public net::Listener {
public:
    /// Each state but the last shows its panel of `Loading`.
    enum class State { Connecting = 0, Joining = 1, NotAccepted = 2, Idle = 3 };

    /// A number on the screen with its two buttons.
    struct Counter {
        Ref<ui::Text> number;
        Ref<ui::Button> fewer, more;
    };

    /// What the screen has for one game mode.
    struct Mode {
        Ref<Choice> button;
        Ref<Object> window;
        RoomList rooms;
    };

    // Set by the scene.
    Array<Mode, onlineModeCount> modes;
    Array<Ref<Object>, 3> Loading;
    Counter players, bots;
    Ref<Object> visibleMark, hiddenMark;
    Ref<ui::TextInput> SearchRoom;
    Ref<ui::Button> Connect;
    /// Why the last attempt to enter a room failed, or why the player was sent here; until the next action.
    Ref<ui::Text> failure;
    /// Why the player was sent here, on the panel shown while connecting; it is shown only while it has text.
    Ref<ui::Text> connectingNote;

    State stages = State::Connecting;
    int quantityPlayer = 2; ///< Of the room to create.
    int quantityBot = 0;    ///< Only shown; no room has seats for computer players.
    bool visible = true;

    // The buttons.
    void CreateRoom();
    void SearchJoinRoom();
    void JoinRoom(const std::string& name);
    void SetGameMod(int mode);
    void PlusPlayer();
    void MinusPlayer();
    void PlusBot();
    void MinusBot();
    void SetVisible(bool listed);

    void onConnectedToMaster() override;
    void onAuthenticationFailed() override;
    void onConnectionLost() override;
    void onRoomListUpdate(const std::vector<net::RoomInfo>& rooms) override;
    void onJoinedRoom() override;
    void onJoinFailed(net::Refusal refusal) override;
    void onCreateFailed(net::Refusal refusal) override;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void connect();
    void join(const std::string& name);
    bool mayRetryRejoin(net::Refusal refusal) const;
    void GameMod(int mode);
    /// Every control's first step.
    void act();
    void SettingButtonPlayer() const;

    bool continuegame = false; ///< The saved room is yet to be asked for.
    bool loadlistroom = false; ///< A room list has arrived.
    double rejoinFrom_ = 0;    ///< In real time.
    double rejoinUntil_ = 0;
    std::string typedCode_; ///< As it was at the last frame.
    bool noteOutlastsConnecting_ = false;
};

} // namespace Tessavon
