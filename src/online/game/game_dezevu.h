#pragma once

#include "flow/collaborators.h"
#include "net/client.h"
#include "online/pulses.h"
#include "online/room_event.h"

namespace engine::ui {
class Text;
}

namespace Tessavon {

/// The move countdown as a timer shows it, such as "0:09".
std::string countdownText(float seconds);

/// Keeps an online game in step across the devices of its room: the set-up, the drawn card and the clocks.
/// The moves travel in the streams of `PlayerOnline`. On the master it lets the computer play for whoever is
/// absent or lags behind. In a game on one device it switches its object off.
class GameDezevu final : public OnlineRoom, public net::Listener {
public:
    static constexpr float secondsPerMove = 59;
    /// Who comes back to a game on their own turn has only so long for it.
    static constexpr float secondsAfterRejoin = 30;

    PerSeat<Ref<engine::ui::Text>> Timer; ///< Each is shown and hidden with its parent.
    Ref<Object> LoadingMessage;
    Ref<engine::ui::Text> NomberRoom;

    /// These describe an empty room once it has been left.
    std::string roomName() const override;
    int playerCount() const override;
    int maxPlayers() const override;
    void stopFollowingScenes() override;

    /// On the master, sends a set-up item to everyone.
    static void SendParameters(RoomEvent item);
    static void ExitGame();

    void onEvent(const net::Event& event) override;
    void onLeftRoom() override;
    void onPlayerEntered(const net::Player& player) override;
    void onPlayerLeft(const net::Player& player) override;

private:
    void onFirstFrame() override;
    void onFrame() override;

    // game_dezevu_setup.cpp
    static void takeOwnSeat();
    static void beginSetUp();
    /// Tells whether the set-up is complete.
    static bool askForMissingItems();
    static void announceDrawnCard();
    void receiveDrawnCard(const net::Event& event);
    void noteAnswerOfMaster();

    // game_dezevu_clocks.cpp
    bool recordedMove();
    void runTurnClock(bool moveRecorded);
    void watchRoom();
    void takeOver();
    void removeIdleMover(const net::Player& mover);
    static void restartTurnOfOtherDevice();
    void runCountdown(bool setUpComplete, bool moveRecorded);
    void timeOwnReturn();
    void timeReturnOf(const std::string& nickName);
    void showTimers() const;
    const char* noteOnLeaving(bool seated) const;

    float time = 0;                        ///< Real seconds that the turn has waited for the mover.
    float moverInStepAt_ = -1;             ///< `time` when the mover's device was first seen in step.
    float timeDisconnect = secondsPerMove; ///< What is left of the move countdown.
    int gamerplay = -1;                    ///< The seat that `time` runs for.
    bool sendMes = false;                  ///< The set-up has been begun.
    int cardsLaid_ = 0;                    ///< The cards that had been laid at the last frame.
    bool recordSeen_ = false;              ///< The last card laid was seen being recorded.
    bool backInStep_ = false;              ///< This device has been in step since the scene began.
    /// This device came back in another's turn, and cannot tell how much of it is left.
    bool clockUnknown_ = false;
    std::vector<std::string> returned_; ///< Who came back to the game and has not caught up yet.
    bool timeRanOut_ = false;           ///< This device left the room when its countdown ran out.
    bool othersAtTable_ = false;        ///< Others were still in the room when this device left it.
    Pulses pulses_;
};

} // namespace Tessavon
