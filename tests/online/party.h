#pragma once

#include "device/protocol.h"
#include "faulty_link.h"
#include "net/server.h"
#include "support/child_process.h"
#include "support/log_watch.h"
#include "support/server_process.h"
#include "support/temporary_data_folder.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace support {

/// Starts the line that a party prints once its devices are all in the game.
inline constexpr std::string_view gameBegan = "Every device is in the game";

/// The seed of the parties' games: `TESSAVON_SEED` plays other games than the usual ones.
std::uint64_t seed();
/// The second set with a third of its general cards, for the games in which the fault is what matters.
std::string shortDeck();

/// One player's machine: a game process, its files and its line to the server.
class Device {
public:
    /// In lockstep with the room service in process, the device reaches it through a faulty link and is heard
    /// only in its frames; around the program `tessavon-server`, which keeps the wall clock, it reaches the
    /// server or its route straight, and answers the line between frames too, so that it is heard while the
    /// test is held up.
    Device(std::vector<std::string> arguments, int serverPort, std::uint64_t seed, bool throughLink);

    device::Habit habit = device::Habit::Plays;
    device::Move unlike; ///< A move that the person is not to repeat.
    double clockRate = 1;
    /// It runs no frames, as a process that hangs; in lockstep it is not even heard from.
    bool frozen = false;
    /// Whether the test counts on the device to stay at the table once it is there. A wait that it leaves
    /// unasked fails; one whose person idles or hesitates may leave by its clock.
    bool staysAtTable = true;
    device::Status status;
    std::vector<std::string> warnings;

    /// Throws unless the device reaches a room service in process.
    FaultyLink& link();

    /// Starts the game, which comes up in the menu.
    void launch();
    void kill();
    /// Lets the game end in good order, in which the sanitizers have their say.
    void quit();
    bool running() const { return process_ && !frozen; }

    /// Taps an element and types a text into it. The device may then leave the table.
    void tap(const std::string& path, const std::string& text = {});
    void beginFrame(double now);
    void endFrame();

    int warningsWith(std::string_view text) const;
    /// The own moves that this device has recorded, its person's and its computer's.
    int ownMoves() const { return ownMoves_; }
    /// The longest that the device took over one order on the wall clock, in seconds.
    double longestFrame() const { return longestFrame_; }

    /// Whether the device has left the table without the test's asking and without idling, and when.
    std::optional<double> leftUnasked() const;
    /// Since when the device has been out of the game scene, at or away from the table.
    std::optional<double> outSince() const { return outSince_; }
    /// Its last departure from the table has been seen by the test.
    void forgetDeparture();

private:
    std::vector<std::string> arguments_;
    std::uint64_t seed_;
    int port_;
    std::optional<FaultyLink> link_;
    std::optional<ChildProcess> process_;
    int ownMoves_ = 0;
    double now_ = 0;
    double longestFrame_ = 0;
    bool atTable_ = false; ///< It has been in the game scene since its last departure was seen.
    bool asked_ = false;   ///< The test has tapped it or started it since it was last at the table.
    std::optional<double> outSince_;
};

/// Where the devices meet: the room service within the test, in lockstep with them, or the program
/// `tessavon-server`, which keeps the time of the wall clock. A party then runs no faster than that.
enum class RoomServer { InProcess, Program };

/// A room server and the devices of some players, on loopback. All run in lockstep on one simulated clock, so
/// a game takes no longer than its computing and goes the same way however busy the machine is.
class Party {
public:
    /// `cards` replaces the base set, unless it is empty. Every run with one seed is alike, if the room
    /// service is in process.
    Party(std::string cards, std::uint64_t seed, RoomServer server = RoomServer::InProcess);
    ~Party();

    Device& operator[](int index) { return devices_.at(index); }
    std::deque<Device>& devices() { return devices_; }
    double now() const { return now_; }
    /// Holds the data folder of each device.
    const platform::Path& folder() const { return folder_.path(); }

    /// The device with that index, once it arrives, reaches the room server through this port on loopback.
    void route(int index, int port) { routes_[index] = port; }
    /// One more device, in the lobby. An impostor has the player id, and so the nick name, of the device with
    /// that index, but a data folder of its own.
    Device& arrive(std::optional<int> impostorOf = {});
    /// Takes a device from the menu to the lobby, which returns to an unfinished game by itself.
    void goOnline(Device& device);
    /// Goes through the lobby and the waiting room into a game, in which device i has seat i.
    void startGame(int players, int mode = 0);
    /// Opens a table of that many seats, of which the first `devices` are taken in turn by new devices; the
    /// others are left to peers from outside the party, who join by the room's name.
    void openTable(int seats, int devices, int mode = 0);
    /// Gets the guests ready, and the host into the game once every seat is taken and ready.
    void startTable();

    /// Runs once after every step, until it is cleared.
    std::function<void()> observer;

    /// Tells what has gone wrong with something besides the devices that the game needs, or nothing.
    using Trouble = std::function<std::string()>;
    /// Every wait fails once the trouble is told, for as long as the returned token lives.
    [[nodiscard]] std::shared_ptr<const Trouble> watch(Trouble trouble);

    // Each wait fails, with the reason, as soon as the game that it waits on is lost: the server, a watched
    // peer or an awaited device has ended, an awaited device is in the menu or long away from the table, its
    // game is over, or another device has left the table unasked.

    void step();
    void run(double seconds);
    /// Throws, naming `what`, if the condition stays false for that many simulated seconds. A departure from
    /// the table that is seen as the condition comes true is taken for what the test awaited.
    void runUntil(const std::string& what, const std::function<bool()>& condition, double seconds = 120);
    /// Runs until the game is that many moves old and waits for the device to lay a card.
    void runToTurnOf(Device& device, int moves);
    /// Plays on to the results, and expects all of these devices to have had the same game.
    void finish(const std::vector<int>& indexes);

    /// Each device's last status and warnings, and the server's last lines, each on a line of its own after a
    /// break.
    std::string describe();
    int indexOf(const Device& device) const;
    /// The server's lines so far that contain `text`.
    std::vector<std::string> serverLines(std::string_view text);

    /// Where the room server listens on loopback, which is also where peers from outside the party go.
    int serverPort() const { return server_ ? server_->port() : program_->address.port; }

private:
    /// Like `runUntil`, with these devices needed until the condition holds; a game whose list grows on no
    /// device for a long while also fails it.
    void runUntil(const std::string& what, const std::function<bool()>& condition, double seconds,
                  const std::vector<int>& awaited);
    /// Why the game is lost for a wait on these devices, or nothing.
    std::string lossOf(const std::vector<int>& awaited);
    void pumpLinks();
    /// Keeps the simulated clock from running ahead of the wall clock.
    void keepPace();

    LogWatch log_;
    TemporaryDataFolder folder_;
    std::string cards_;
    std::uint64_t seed_;
    double now_ = 0;
    std::optional<net::Server> server_;
    std::optional<ServerProcess> program_;
    std::chrono::steady_clock::time_point paceStart_ = std::chrono::steady_clock::now();
    std::deque<Device> devices_;
    std::vector<std::weak_ptr<const Trouble>> watched_;
    std::map<int, int> routes_; ///< Device index: the port that its link leads to instead of the server.
};

} // namespace support
