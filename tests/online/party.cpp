#include "party.h"

#include "platform/paths.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace support {
namespace {

constexpr double longestGame = 3600;

} // namespace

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

Device::Device(std::vector<std::string> arguments, int serverPort, std::uint64_t seed)
    : link(serverPort, seed), arguments_(std::move(arguments)), seed_(seed) {}

void Device::launch() {
    std::vector<std::string> arguments = arguments_;
    arguments.insert(arguments.end(),
                     {"--port", std::to_string(link.port()), "--seed", std::to_string(++seed_)});
    process_.emplace(builtProgram("tessavon-test-device"), arguments);
    frozen = false;
}

void Device::kill() {
    process_.reset();
    status = {};
}

void Device::quit() {
    if (!process_) return;
    EXPECT_EQ(process_->finish(), 0);
    process_.reset();
}

void Device::tap(const std::string& path, const std::string& text) {
    process_->writeLine(
        nlohmann::json(device::Order{.habit = habit, .tap = path, .type = text, .unlike = unlike}).dump());
    endFrame();
}

void Device::beginFrame() {
    process_->writeLine(
        nlohmann::json(
            device::Order{.habit = habit, .seconds = device::frameSeconds * clockRate, .unlike = unlike})
            .dump());
}

void Device::endFrame() {
    status = nlohmann::json::parse(process_->readLine());
    ownMoves_ += status.committed;
    warnings.insert(warnings.end(), status.warnings.begin(), status.warnings.end());
    if (!status.errors.empty()) throw std::runtime_error("A device logged: " + status.errors.front());
}

int Device::warningsWith(std::string_view text) const {
    const auto hasText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(warnings, hasText));
}

Party::Party(std::string cards, std::uint64_t seed, RoomServer server)
    : cards_(std::move(cards)), seed_(seed) {
    if (server == RoomServer::InProcess)
        server_.emplace(net::Address{.port = 0});
    else
        program_.emplace(folder_.path() / "server.log");
}

Party::~Party() {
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
    std::ifstream file(folder_.path() / "server.log");
    for (std::string line; std::getline(file, line);)
        if (line.find(text) != std::string::npos) lines.push_back(line);
    return lines;
}

Device& Party::arrive(std::optional<int> impostorOf) {
    const std::size_t index = devices_.size();
    const platform::Path folder =
        impostorOf ? folder_.path() / fmt::format("impostor {}", index) : folder_.path();
    platform::createFolder(folder);
    std::vector<std::string> arguments{"--folder", folder, "--player",
                                       fmt::format("0101202612000{}", impostorOf.value_or(index))};
    if (!cards_.empty()) arguments.insert(arguments.end(), {"--cards", cards_});
    const auto route = routes_.find(static_cast<int>(index));
    Device& device = devices_.emplace_back(arguments, route == routes_.end() ? serverPort() : route->second,
                                           1000 * seed_ + 100 * index);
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
    host.tap(fmt::format("Mode{}", mode));
    for (int count = 2; count < seats; ++count)
        host.tap("Players/More");
    host.tap("Create");
    runUntil("a new room", [&] { return host.status.scene == "NewGameOnline"; });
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
    run(1);
    host.tap("Start");
    const auto playing = [](const Device& device) { return device.status.scene == "Game"; };
    runUntil("the start", [&] { return std::ranges::all_of(devices_, playing); });
}

void Party::pumpLinks() {
    for (Device& device : devices_)
        device.link.pump(now_);
}

void Party::step() {
    now_ += device::frameSeconds;
    for (Device& device : devices_)
        if (device.running()) device.beginFrame();
    for (Device& device : devices_)
        if (device.running()) device.endFrame();
    pumpLinks();
    if (server_)
        server_->poll(now_);
    else
        keepPace();
    pumpLinks();
    if (observer) observer();
}

void Party::keepPace() {
    const auto due = paceStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(now_));
    if (const auto wall = std::chrono::steady_clock::now(); due > wall)
        std::this_thread::sleep_until(due);
    else
        paceStart_ = wall - (due - paceStart_);
}

void Party::run(double seconds) {
    for (const double end = now_ + seconds; now_ < end;)
        step();
}

void Party::runUntil(const std::string& what, const std::function<bool()>& condition, double seconds) {
    for (const double end = now_ + seconds; !condition(); step()) {
        if (now_ < end) continue;
        throw std::runtime_error("Waited in vain for " + what + describe());
    }
}

std::string Party::describe() {
    std::string text;
    for (const Device& device : devices_)
        text.append("\n")
            .append(nlohmann::json(device.status).dump())
            .append(nlohmann::json(device.warnings).dump());
    return text.append("\nserver: ").append(nlohmann::json(serverLines("")).dump());
}

void Party::runToTurnOf(Device& device, int moves) {
    runUntil(
        "a turn", [&] { return device.status.moves >= moves && device.status.mayMove; }, longestGame);
}

void Party::finish(const std::vector<int>& indexes) {
    const auto finished = [this](int index) { return devices_.at(index).status.finished; };
    runUntil(
        "the results", [&] { return std::ranges::all_of(indexes, finished); }, longestGame);
    for (const int index : indexes)
        EXPECT_EQ(devices_[index].status.outcome, devices_[indexes.front()].status.outcome)
            << "device " << index;
}

} // namespace support
