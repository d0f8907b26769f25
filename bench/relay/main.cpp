// Loads the program tessavon-server with rooms of clients that send what running games send, on
// loopback, and reports how long a message takes from one client to the others.

#include "net/client.h"
#include "support/server_process.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>

namespace {

constexpr int playersPerRoom = 4;
constexpr double goalMilliseconds = 20;
constexpr double goalMegabytes = 100;
constexpr double secondsToGather = 30;

double now() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int microseconds() {
    return static_cast<int>(now() * 1e6);
}

struct Tally {
    std::size_t expected = 0;
    std::vector<int> relayMicroseconds;

    double percentile(double share) {
        const auto last = static_cast<double>(relayMicroseconds.size() - 1);
        const auto nth = relayMicroseconds.begin() + static_cast<std::ptrdiff_t>(share * last);
        std::ranges::nth_element(relayMicroseconds, nth);
        return *nth / 1000.0;
    }
};

/// Streams a move on every tick and, as its room's mover, the drawn card too. Each message carries the
/// time at which it was sent in place of one of its numbers.
class Device final : private net::SceneListener {
public:
    Device(const net::Address& server, int index, Tally& tally)
        : room_(std::to_string(10'000'000 + index / playersPerRoom)), mover_(index % playersPerRoom == 0),
          tally_(tally) {
        client_.connect(server, "2", fmt::format("Player {:014}", index));
    }

    void poll() { client_.poll(now()); }
    bool seated() const { return client_.room() && client_.room()->full(); }

private:
    void onConnectedToMaster() override {
        mover_ ? client_.createRoom(room_, {.maxPlayers = playersPerRoom}) : client_.joinRoom(room_);
    }
    void onJoinFailed(net::Refusal) override { client_.joinRoom(room_); }
    void onJoinedRoom() override { stream_ = client_.createObject("PlayerOnline"); }

    void onStreamTick() override {
        client_.updateObject(stream_, {client_.nickName(), 40, microseconds(), "Card57", 31, 3.0F, -2.0F, 1,
                                       2, 0, 0.25F, 1.25F});
        if (mover_) client_.raiseEvent(6, microseconds(), net::Receivers::Others);
        tally_.expected += std::size_t{playersPerRoom - 1} * (mover_ ? 2 : 1);
    }

    void onObjectUpdate(net::ObjectId, const net::Values& values) override { count(values.at(2)); }
    void onEvent(const net::Event& event) override { count(event.payload); }
    void count(const net::Value& sent) {
        tally_.relayMicroseconds.push_back(microseconds() - *sent.as<int>());
    }

    net::Client client_{*this};
    std::string room_;
    bool mover_;
    net::ObjectId stream_;
    Tally& tally_;
};

void allowManySockets() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double processorSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

void run(std::deque<Device>& devices, double seconds) {
    for (const double end = now() + seconds; now() < end;)
        std::ranges::for_each(devices, &Device::poll);
}

/// The devices come one by one, so that their ticks are spread as those of real players are.
void gather(std::deque<Device>& devices, const net::Address& server, int count, Tally& tally) {
    for (int index = 0; index < count; ++index) {
        devices.emplace_back(server, index, tally);
        run(devices, 0.001);
    }
    for (const double end = now() + secondsToGather; !std::ranges::all_of(devices, &Device::seated);) {
        if (now() > end) throw std::runtime_error("Not every client found its room");
        run(devices, 1);
    }
}

/// Tells whether the goals were met.
bool measure(int rooms, double seconds) {
    allowManySockets();
    const support::ServerProcess server;
    Tally tally;
    std::deque<Device> devices;
    gather(devices, server.address, rooms * playersPerRoom, tally);

    tally = {};
    const double usedBefore = processorSeconds(server.id());
    run(devices, seconds);
    if (tally.relayMicroseconds.empty()) throw std::runtime_error("Nothing was relayed");
    const double megabytes = peakMegabytes(server.id());
    const auto seated = std::ranges::count_if(devices, &Device::seated);
    fmt::print("{} of {} clients stayed in their {} rooms for {} s\n", seated, devices.size(), rooms,
               seconds);
    fmt::print("messages: {} due, {} delivered\n", tally.expected, tally.relayMicroseconds.size());
    fmt::print("relay time: median {:.1f} ms, 99th percentile {:.1f} ms (goal {}), longest {:.1f} ms\n",
               tally.percentile(0.5), tally.percentile(0.99), goalMilliseconds, tally.percentile(1));
    fmt::print("server: {:.1f} MB at most (goal {}), {:.0f}% of one core\n", megabytes, goalMegabytes,
               100 * (processorSeconds(server.id()) - usedBefore) / seconds);
    return seated == std::ssize(devices) && tally.percentile(0.99) <= goalMilliseconds &&
           megabytes <= goalMegabytes;
}

} // namespace

int main(int argc, char** argv) try {
    int rooms = 250;
    double seconds = 20;
    CLI::App options("Measures the room server under the load of many games. Fails if a goal is missed.");
    options.add_option("--rooms", rooms, "Rooms of four clients")
        ->check(CLI::Range(1, 500))
        ->capture_default_str();
    options.add_option("--seconds", seconds, "How long to measure")
        ->check(CLI::Range(1, 600))
        ->capture_default_str();
    CLI11_PARSE(options, argc, argv);
    return measure(rooms, seconds) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
