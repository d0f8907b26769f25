#pragma once

#include "device/protocol.h"
#include "faulty_link.h"
#include "net/server.h"
#include "support/child_process.h"
#include "support/log_watch.h"
#include "support/temporary_data_folder.h"

#include <deque>
#include <functional>

namespace support {

/// One player's machine: a game process, its files and its line to the server.
class Device {
public:
    Device(std::vector<std::string> arguments, int serverPort, std::uint64_t seed);

    FaultyLink link;
    device::Habit habit = device::Habit::Plays;
    device::Move unlike; ///< A move that the person is not to repeat.
    double clockRate = 1;
    bool frozen = false; ///< The process hangs, and is not even heard from.
    device::Status status;
    std::vector<std::string> warnings;

    /// Starts the game, which comes up in the menu.
    void launch();
    void kill();
    /// Lets the game end in good order, in which the sanitizers have their say.
    void quit();
    bool running() const { return process_ && !frozen; }

    /// Taps an element and types a text into it.
    void tap(const std::string& path, const std::string& text = {});
    void beginFrame();
    void endFrame();

    int warningsWith(std::string_view text) const;

private:
    std::vector<std::string> arguments_;
    std::uint64_t seed_;
    std::optional<ChildProcess> process_;
};

/// A room server and the devices of some players, on loopback. All run in lockstep on one simulated clock, so
/// a game takes no longer than its computing and goes the same way however busy the machine is.
class Party {
public:
    /// `cards` replaces the base set, unless it is empty. Every run with one seed is alike.
    Party(std::string cards, std::uint64_t seed);
    ~Party();

    Device& operator[](int index) { return devices_.at(index); }
    std::deque<Device>& devices() { return devices_; }
    double now() const { return now_; }

    /// One more device, in the lobby.
    Device& arrive();
    /// Takes a device from the menu to the lobby, which returns to an unfinished game by itself.
    void goOnline(Device& device);
    /// Goes through the lobby and the waiting room into a game, in which device i has seat i.
    void startGame(int players, int mode = 0);

    void step();
    void run(double seconds);
    /// Throws, naming `what`, if the condition stays false for that many simulated seconds.
    void runUntil(const std::string& what, const std::function<bool()>& condition, double seconds = 120);
    /// Runs until the game is that many moves old and waits for the device to lay a card.
    void runToTurnOf(Device& device, int moves);
    /// Plays on to the results, and expects all of these devices to have had the same game.
    void finish(const std::vector<int>& indexes);

private:
    void pumpLinks();

    LogWatch log_;
    TemporaryDataFolder folder_;
    std::string cards_;
    std::uint64_t seed_;
    double now_ = 0;
    net::Server server_{{.port = 0}};
    std::deque<Device> devices_;
};

} // namespace support
