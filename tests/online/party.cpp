/*
 * Drives real game processes through a simulated clock, so that a test can wait for conditions in
 * a game played by several devices against one room server. Each step sends every running device
 * an order for one frame, reads the answers, moves the links and the server on, and calls the
 * observer. The waits are loops around that step: before each one they ask whether the game is
 * lost, and they throw with a description of the devices and the server if so. The statuses read
 * at the end of a frame are what conditions, loss checks and failure texts all work from. Devices
 * have to be routed before they arrive, and a table has to be opened before it is started.
 */
#include "party.h"

#include "platform/paths.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace support {
namespace {

// Simulated seconds, the bound of the waits for a turn and for the results. A game whose list
// stops growing fails at `standstill` long before.
constexpr double longestGame = 3600;
/// A device that has left the game scene stays in the menu no longer than this, on its way anywhere.
constexpr double graceSeconds = 3;
/// The longest that a device that comes back takes through the lobby to the table.
constexpr double longestWayBack = 30;
/// A game whose list grows on no device for this long stands still: no turn takes so long.
constexpr double standstill = 150;
/// How many of the server's lines a failure shows.
constexpr std::ptrdiff_t describedServerLines = 20;
/// A step that takes longer than this on the wall clock is told on the standard error.
constexpr double slowStep = 2;

bool mayLeaveByItsClock(device::Habit habit) {
    return habit == device::Habit::Idles || habit == device::Habit::Hesitates;
}

double wallSecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// Gives 1 if the variable is unset; a value that does not start with a number makes `stoull`
// throw.
std::uint64_t seed() {
    const char* chosen = std::getenv("TESSAVON_SEED");
    return chosen ? std::stoull(chosen) : 1;
}

std::string shortDeck() {
    std::ifstream file(platform::assetPath("cards/second.cards"));
    std::string cards;
    int generalCards = 0;
    for (std::string line; std::getline(file, line);)
        if (!line.starts_with("general") || generalCards++ % 3 == 0) cards += line + '\n';
    return cards;
}

Device::Device(std::vector<std::string> arguments, int serverPort, std::uint64_t seed, bool throughLink)
    : arguments_(std::move(arguments)), seed_(seed), port_(serverPort) {
    if (throughLink) {
        link_.emplace(serverPort, seed);
        // From here on the device knows the link's port only, so `launch` sends the game through
        // the link without a case of its own.
        port_ = link_->port();
    }
}

FaultyLink& Device::link() {
    if (!link_)
        throw std::logic_error("A device that reaches the program tessavon-server has no faulty link");
    return *link_;
}

void Device::launch() {
    std::vector<std::string> arguments = arguments_;
    // The copy keeps `arguments_` free of these options, which would otherwise pile up with each
    // launch. The seed goes up first, so a device made with seed 1200 starts with 1201 and, after
    // a kill, comes back with 1202.
    arguments.insert(arguments.end(), {"--port", std::to_string(port_), "--seed", std::to_string(++seed_)});
    if (!link_) arguments.emplace_back("--keep-heard");
    process_.emplace(builtProgram("tessavon-test-device"), arguments);
    frozen = false;
    // A new process begins outside the game scene, which must not count as leaving unasked.
    asked_ = true;
}

// Clears what the device last showed, so that no wait takes the old scene or turn for a present
// one. The counted moves, the warnings and the longest frame outlive the process.
void Device::kill() {
    process_.reset();
    status = {};
    atTable_ = false;
    outSince_.reset();
}

void Device::quit() {
    // A killed device has no process left to end, so the party's destructor can call this on every
    // device.
    if (!process_) return;
    EXPECT_EQ(process_->finish(), 0);
    process_.reset();
}

// Sends an order without frame time and reads its answer at once, so the party's clock stands
// still meanwhile. The device needs a process, and no frame may be open: the answer read here
// would be that frame's.
void Device::tap(const std::string& path, const std::string& text) {
    asked_ = true;
    process_->writeLine(
        nlohmann::json(device::Order{.habit = habit, .tap = path, .type = text, .unlike = unlike}).dump());
    endFrame();
}

// Only sends the order; `endFrame` has to follow, to read the one answer. The time is kept for
// dating a departure there. With a `clockRate` of 2 the device lives through two frame lengths
// while the party's clock moves by one.
void Device::beginFrame(double now) {
    now_ = now;
    process_->writeLine(
        nlohmann::json(
            device::Order{.habit = habit, .seconds = device::frameSeconds * clockRate, .unlike = unlike})
            .dump());
}

void Device::endFrame() {
    // Waits for the device's answer. The status is stored before the errors are checked, so the
    // failure's description shows the state that came with them.
    status = nlohmann::json::parse(process_->readLine());
    ownMoves_ += status.committed;
    longestFrame_ = std::max(longestFrame_, status.busySeconds);
    warnings.insert(warnings.end(), status.warnings.begin(), status.warnings.end());
    if (!status.errors.empty()) throw std::runtime_error("A device logged: " + status.errors.front());
    if (status.scene == "Game") {
        // Only the first frame back in the game clears the request. A tap made at the table thus
        // stays valid for the frames that the device still needs to leave the scene.
        if (outSince_) asked_ = false;
        atTable_ = true;
        outSince_.reset();
    } else if (!outSince_) {
        // Stamps only the first frame outside the game; later ones keep that time, from which the
        // waits measure the absence.
        outSince_ = now_;
    }
}

std::optional<double> Device::leftUnasked() const {
    // A device that has not reached the table yet, or whose departure was forgotten, gives nothing
    // here, even while it is out of the game.
    if (!running() || !atTable_ || asked_ || !staysAtTable || mayLeaveByItsClock(habit)) return std::nullopt;
    return outSince_;
}

void Device::forgetDeparture() {
    // `outSince_` stays, so a wait on this device still measures how long it has been away.
    if (outSince_) atTable_ = false;
}

int Device::warningsWith(std::string_view text) const {
    const auto hasText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(warnings, hasText));
}

// Sets exactly one of `server_` and `program_`, and the other methods tell the two kinds of party
// apart by that. Port 0 lets the system choose a free port, which `serverPort` then reports.
Party::Party(std::string cards, std::uint64_t seed, RoomServer server)
    : cards_(std::move(cards)), seed_(seed) {
    if (server == RoomServer::InProcess)
        server_.emplace(net::Address{.port = 0});
    else
        program_.emplace(folder_.path() / "server.log");
}

Party::~Party() {
    // The devices end while the server still exists, so what it logs about their leaving is
    // covered by the check below.
    std::ranges::for_each(devices_, &Device::quit);
    for (const char* offence : {"flooded", "malformed", "only the master"})
        EXPECT_THAT(serverLines(offence), testing::IsEmpty()) << "an honest device was dropped: " << offence;
}

std::vector<std::string> Party::serverLines(std::string_view text) {
    std::vector<std::string> lines;
    if (server_) {
        for (std::string& line : log_.lines())
            if (line.find(text) != std::string::npos) lines.push_back(std::move(line));
        log_.take(text);
        return lines;
    }
    // Reads the log from its beginning at each call, so lines returned before come again.
    std::ifstream file(folder_.path() / "server.log");
    for (std::string line; std::getline(file, line);)
        if (line.find(text) != std::string::npos) lines.push_back(line);
    return lines;
}

// The new device's index is the number of devices so far, and it picks the route, the seed and,
// except for an impostor, the player id. The returned reference stays valid as more devices
// arrive, because a deque does not move its elements when it grows at the end.
Device& Party::arrive(std::optional<int> impostorOf) {
    const std::size_t index = devices_.size();
    const platform::Path folder =
        impostorOf ? folder_.path() / fmt::format("impostor {}", index) : folder_.path();
    platform::createFolder(folder);
    std::vector<std::string> arguments{"--folder", folder, "--player",
                                       fmt::format("0101202612000{}", impostorOf.value_or(index))};
    if (!cards_.empty()) arguments.insert(arguments.end(), {"--cards", cards_});
    const auto route = routes_.find(static_cast<int>(index));
    // Seeds lie 100 apart within a party: with party seed 1, device 2 gets 1200. A route must be
    // set before this point, since the port is fixed here.
    Device& device = devices_.emplace_back(arguments, route == routes_.end() ? serverPort() : route->second,
                                           1000 * seed_ + 100 * index, server_.has_value());
    device.launch();
    goOnline(device);
    return device;
}

void Party::goOnline(Device& device) {
    device.tap("Online");
    runUntil("a connection", [&] { return device.status.connected; });
    step();
}

void Party::startGame(int players, int mode) {
    openTable(players, players, mode);
    startTable();
}

void Party::openTable(int seats, int devices, int mode) {
    Device& host = arrive();
    // The table has two seats before any tap, so four seats take two taps on `Players/More`.
    host.tap(fmt::format("Mode{}", mode));
    for (int count = 2; count < seats; ++count)
        host.tap("Players/More");
    host.tap("Create");
    runUntil("a new room", [&] { return host.status.scene == "NewGameOnline"; });
    // The host is the first device, so three devices mean two guests. Each guest is in the waiting
    // room before the next arrives, which makes the seats follow the device indexes.
    for (int count = 1; count < devices; ++count) {
        Device& guest = arrive();
        guest.tap("Code", host.status.room);
        guest.tap("Connect");
        runUntil("the waiting room", [&] { return guest.status.scene == "NewGameOnline"; });
    }
}

void Party::startTable() {
    Device& host = devices_.front();
    run(2);
    for (std::size_t guest = 1; guest < devices_.size(); ++guest)
        devices_[guest].tap("ReadyButton");
    // Gives the guests' readiness time to reach the host before it taps `Start`.
    run(1);
    host.tap("Start");
    const auto playing = [](const Device& device) { return device.status.scene == "Game"; };
    runUntil("the start", [&] { return std::ranges::all_of(devices_, playing); });
    // Tells one who watches the test from outside when the game is under way.
    fmt::print("{} at {:.1f} s\n", gameBegan, now_);
    // Output to a pipe is buffered, and the watcher would otherwise get the line much later.
    std::fflush(stdout);
}

void Party::pumpLinks() {
    // Without the server in process the devices have no links, and `link` would throw.
    if (!server_) return;
    for (Device& device : devices_)
        device.link().pump(now_);
}

void Party::step() {
    const auto start = std::chrono::steady_clock::now();
    now_ += device::frameSeconds;
    // All orders go out before any answer is read, so the devices compute side by side and a step
    // takes about as long as its slowest device, not as long as their sum.
    for (Device& device : devices_)
        if (device.running()) device.beginFrame(now_);
    for (Device& device : devices_) {
        if (!device.running()) continue;
        try {
            device.endFrame();
        } catch (const std::runtime_error& failure) {
            throw std::runtime_error(fmt::format("Device {} failed at {:.1f} s: {}{}", indexOf(device), now_,
                                                 failure.what(), describe()));
        }
    }
    // Pumping before and after the poll offers the server what the devices have just sent, and
    // passes on its answers before the next frame.
    pumpLinks();
    if (server_)
        server_->poll(now_);
    else
        keepPace();
    pumpLinks();
    if (observer) observer();
    // What holds a step up holds the devices' lines too, so it is told where the test's log shows it.
    if (const double took = wallSecondsSince(start); took > slowStep) {
        std::string frames;
        for (const Device& device : devices_)
            frames += fmt::format(" {:.1f}", device.running() ? device.status.busySeconds : 0.0);
        fmt::print(stderr,
                   "A step at {:.1f} s took {:.1f} s on the wall clock; the devices' frames took{} s\n", now_,
                   took, frames);
    }
}

// Sleeps if the simulated time is ahead. If it is behind, the start moves later by the lag, so
// that lost time is not made up in a rush: at 10 simulated and 12 real seconds it moves by 2, and
// the next frame is due one frame length from now.
void Party::keepPace() {
    const auto due = paceStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(now_));
    if (const auto wall = std::chrono::steady_clock::now(); due > wall)
        std::this_thread::sleep_until(due);
    else
        paceStart_ = wall - (due - paceStart_);
}

void Party::run(double seconds) {
    // Awaits no device, so only a trouble, the server's end or an unasked departure stops it
    // early. It does not forget departures, which a later wait can still report.
    for (const double end = now_ + seconds; now_ < end;) {
        if (const std::string loss = lossOf({}); !loss.empty())
            throw std::runtime_error(
                fmt::format("The game was lost while running for {} s: {}{}", seconds, loss, describe()));
        step();
    }
}

std::shared_ptr<const Party::Trouble> Party::watch(Trouble trouble) {
    auto watched = std::make_shared<const Trouble>(std::move(trouble));
    // Only a weak pointer is kept, so the caller ends the watch by dropping the token. A token
    // that is not stored ends it at once.
    watched_.push_back(watched);
    return watched;
}

std::string Party::lossOf(const std::vector<int>& awaited) {
    // Clearing the expired entries first is what lets the loop below use `lock()` unchecked,
    // provided that no trouble function drops another's token.
    std::erase_if(watched_, [](const std::weak_ptr<const Trouble>& watched) { return watched.expired(); });
    for (const std::weak_ptr<const Trouble>& watched : watched_)
        if (std::string trouble = (*watched.lock())(); !trouble.empty()) return trouble;
    if (program_ && !program_->running()) return "the program tessavon-server has ended";
    for (int index = 0; index < static_cast<int>(devices_.size()); ++index) {
        const Device& device = devices_[index];
        const auto away = [&] { return now_ - device.outSince().value_or(now_); };
        const std::string where =
            fmt::format("in the scene {} with the note {}", nlohmann::json(device.status.scene).dump(),
                        nlohmann::json(device.status.note).dump());
        // A device that nobody awaits may be killed, frozen or away on request. It counts only if
        // it left unasked and stays out beyond the grace time: gone since 100 s, it fails the wait
        // after 103 s, and a return before that clears it.
        if (std::ranges::find(awaited, index) == awaited.end()) {
            if (const auto left = device.leftUnasked(); left && now_ - *left > graceSeconds)
                return fmt::format("device {} left the table unasked {:.1f} s ago, and is {}", index,
                                   now_ - *left, where);
            continue;
        }
        if (!device.running())
            return fmt::format("device {} is awaited, but {}", index,
                               device.frozen ? "frozen" : "not running");
        // The menu is allowed only for the grace time, as a stay there means that the device is
        // not on its way back. Other scenes have until `longestWayBack`.
        if (device.status.scene == "Menu" && away() > graceSeconds)
            return fmt::format("device {} is awaited, but has been {} for {:.1f} s", index, where, away());
        if (away() > longestWayBack)
            return fmt::format("device {} is awaited, but has been away from the table for {:.1f} s, {}",
                               index, away(), where);
    }
    return "";
}

void Party::runUntil(const std::string& what, const std::function<bool()>& condition, double seconds) {
    runUntil(what, condition, seconds, {});
}

void Party::runUntil(const std::string& what, const std::function<bool()>& condition, double seconds,
                     const std::vector<int>& awaited) {
    const auto start = std::chrono::steady_clock::now();
    // The longest list among the running devices; killed and frozen ones count as 0, so the length
    // can also fall.
    const auto listLength = [&] {
        int longest = 0;
        for (const Device& device : devices_)
            longest = std::max(longest, device.running() ? device.status.moves : 0);
        return longest;
    };
    int moves = listLength();
    double grown = now_;
    // The condition is asked before the loss, so a wait that is already fulfilled returns without
    // a step, and one that comes true in the last step still succeeds.
    for (const double end = now_ + seconds; !condition(); step()) {
        std::string loss = lossOf(awaited);
        if (const int length = listLength(); length != moves) {
            moves = length;
            grown = now_;
        }
        // Checked only when devices are awaited, because waits in the menu or the lobby have no
        // list that could grow.
        if (loss.empty() && !awaited.empty() && now_ - grown > standstill)
            loss = fmt::format("the move list has grown on no device for {:.0f} s", standstill);
        if (loss.empty() && now_ < end) continue;
        if (loss.empty()) loss = fmt::format("it did not come within {} s", seconds);
        throw std::runtime_error(
            fmt::format("Waited in vain for {} at {:.1f} s, {:.1f} s on the wall clock: {}{}", what, now_,
                        wallSecondsSince(start), loss, describe()));
    }
    // Reached only on success. Without it, a departure that the test has just waited for would
    // fail the next wait as unasked.
    for (Device& device : devices_)
        device.forgetDeparture();
}

int Party::indexOf(const Device& device) const {
    // Compares addresses, so it needs the party's own device, not a copy.
    const auto found = std::ranges::find_if(devices_, [&](const Device& each) { return &each == &device; });
    return static_cast<int>(found - devices_.begin());
}

std::string Party::describe() {
    std::string text;
    for (const Device& device : devices_)
        text.append(fmt::format("\ndevice {}, {}, longest frame {:.1f} s: ", indexOf(device),
                                device.running() ? "running"
                                : device.frozen  ? "frozen"
                                                 : "not running",
                                device.longestFrame()))
            .append(nlohmann::json(device.status).dump())
            .append(nlohmann::json(device.warnings).dump());
    std::vector<std::string> lines = serverLines("");
    // Keeps the tail: of 50 lines the first 30 go, and of 5 none, because the minimum keeps the
    // iterator within the list.
    lines.erase(lines.begin(),
                lines.end() - std::min<std::ptrdiff_t>(std::ssize(lines), describedServerLines));
    return text.append("\nthe server's last lines: ").append(nlohmann::json(lines).dump());
}

void Party::runToTurnOf(Device& device, int moves) {
    const int index = indexOf(device);
    runUntil("a turn",
             [&] {
                 // A finished game brings no further turn, so this ends the wait at once. The
                 // exception passes straight through `runUntil`.
                 if (device.status.finished)
                     throw std::runtime_error("The game ended before the turn" + describe());
                 return device.status.moves >= moves && device.status.mayMove;
             },
             longestGame, {index});
}

void Party::finish(const std::vector<int>& indexes) {
    const auto finished = [this](int index) { return devices_.at(index).status.finished; };
    runUntil(
        "the results", [&] { return std::ranges::all_of(indexes, finished); }, longestGame, indexes);
    // Compares each outcome with that of the first index; an empty list is fulfilled at once and
    // compares nothing.
    for (const int index : indexes)
        EXPECT_EQ(devices_[index].status.outcome, devices_[indexes.front()].status.outcome)
            << "device " << index;
}

} // namespace support
