// Loads the program tessavon-server with rooms of clients that send what running games send, on
// loopback, and reports how long a message takes from one client to the others.

#include "net/client.h"
#include "support/server_process.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <deque>
#include <fstream>
#include <optional>

namespace {

// Also fixes who shares a room: clients 0 to 3 are in the first, 4 to 7 in the second, and the
// first of each four is its master.
constexpr int playersPerRoom = 4;
constexpr double goalMilliseconds = 20;
constexpr double goalMegabytes = 100;
constexpr double secondsToGather = 30;
/// A joiner that came before its room's master asks again after this long, so as not to flood the server.
constexpr double secondsToRetryJoin = 0.1;
/// The master sends a digest of the moves for each player's list twice a second.
constexpr int ticksPerDigest = 5;
constexpr int moveDigest = 7;

double now() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// An int holds about 2147 seconds in microseconds, enough for the longest measurement of 600
// seconds and the gathering before it.
int microseconds() {
    return static_cast<int>(now() * 1e6);
}

struct Tally {
    // Counts deliveries, not messages sent: one message in a room of four adds three.
    std::size_t expected = 0;
    std::vector<int> relayMicroseconds;

    // Needs at least one sample, and reorders the samples as it searches. With 1001 of them, a
    // share of 0.5 takes index 500 of the sorted order and a share of 1 the largest. The result is
    // in milliseconds.
    double percentile(double share) {
        const auto last = static_cast<double>(relayMicroseconds.size() - 1);
        const auto nth = relayMicroseconds.begin() + static_cast<std::ptrdiff_t>(share * last);
        std::ranges::nth_element(relayMicroseconds, nth);
        return *nth / 1000.0;
    }
};

/// Streams a move on every tick and, as its room's mover and master, the drawn card too and the digests
/// of the move lists. Each message carries the time at which it was sent in place of one of its numbers.
class Device final : private net::SceneListener {
public:
    // Index 5 gives room 10000001 and no mover, since 5 % 4 is 1; index 4 is that room's mover.
    // The padding gives all nicknames one length and all ids another, so message sizes don't vary
    // with the index.
    Device(const net::Address& server, int index, Tally& tally)
        : room_(std::to_string(10'000'000 + index / playersPerRoom)), mover_(index % playersPerRoom == 0),
          tally_(tally) {
        client_.connect(server, "2", fmt::format("Player {:014}", index), fmt::format("{:064}", index));
    }

    // Has to be called again and again, as both the retry and the client's own work happen here.
    // The retry time is cleared before joining, so one refusal leads to one new attempt.
    void poll() {
        if (retryJoinAt_ && now() >= *retryJoinAt_) {
            retryJoinAt_.reset();
            client_.joinRoom(room_);
        }
        client_.poll(now());
    }
    bool seated() const { return client_.room() && client_.room()->full(); }

private:
    // Joiners don't wait for the master's room to exist; if they are too early, onJoinFailed sets
    // the time for another try.
    void onConnectedToMaster() override {
        mover_ ? client_.createRoom(room_, {.maxPlayers = playersPerRoom}) : client_.joinRoom(room_);
    }
    void onJoinFailed(net::Refusal) override { retryJoinAt_ = now() + secondsToRetryJoin; }
    void onJoinedRoom() override { stream_ = client_.createObject("PlayerOnline"); }

    // A tick adds 3 expected deliveries for an ordinary client and 6 for the mover. On each fifth
    // tick the mover's four digests add 12 more, which makes 18.
    void onStreamTick() override {
        // The time of sending is at index 2, where onObjectUpdate reads it.
        client_.updateObject(stream_, {client_.nickName(), 40, microseconds(), "Card57", 31, 3.0F, -2.0F, 1,
                                       2, 0, 0.25F, 1.25F});
        tally_.expected += std::size_t{playersPerRoom - 1};
        if (!mover_) return;
        client_.raiseEvent(6, microseconds(), net::Receivers::Others);
        tally_.expected += std::size_t{playersPerRoom - 1};
        if (++ticks_ % ticksPerDigest != 0) return;
        for (int list = 0; list < playersPerRoom; ++list)
            client_.raiseEvent(moveDigest, net::Values{40 - list, microseconds()}, net::Receivers::Others);
        tally_.expected += std::size_t{playersPerRoom} * (playersPerRoom - 1);
    }

    void onObjectUpdate(net::ObjectId, const net::Values& values) override { count(values.at(2)); }
    void onEvent(const net::Event& event) override {
        // A digest has its time at index 1 of a list, while the drawn card's event is the time
        // itself.
        count(event.code == moveDigest ? event.payload.as<net::Values>()->at(1) : event.payload);
    }
    // The difference means something only because sender and receiver live in one process and so
    // share the start of now().
    void count(const net::Value& sent) {
        tally_.relayMicroseconds.push_back(microseconds() - *sent.as<int>());
    }

    // The client calls back into this device, so a device must keep its address. A deque that
    // grows at its end leaves its elements where they are.
    net::Client client_{*this};
    std::string room_;
    bool mover_;
    net::ObjectId stream_;
    std::optional<double> retryJoinAt_;
    int ticks_ = 0;
    Tally& tally_;
};

// Raises the soft limit on open files to the hard one. It has to run before the workers are
// forked, since they inherit the limit.
void allowManySockets() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Skips word by word to the label and reads the number after it, in kilobytes: 2048 gives 2. The
// result is 0 if the label is not found, so the process must still be running.
double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Processor time of all the process's threads since it began; take the difference of two readings
// to measure a span.
double processorSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

// Polls without sleeping, so that messages are not left waiting. The time is checked between
// rounds, so a round that has begun is finished even if it runs over.
void run(std::deque<Device>& devices, double seconds) {
    for (const double end = now() + seconds; now() < end;)
        std::ranges::for_each(devices, &Device::poll);
}

/// The devices come one by one, so that their ticks are spread as those of real players are.
void gather(std::deque<Device>& devices, const net::Address& server, int first, int count, Tally& tally) {
    for (int index = first; index < first + count; ++index) {
        devices.emplace_back(server, index, tally);
        run(devices, 0.001);
    }
    // The time limit counts from the arrival of the last device, and seats are checked about once
    // a second.
    for (const double end = now() + secondsToGather; !std::ranges::all_of(devices, &Device::seated);) {
        if (now() > end) throw std::runtime_error("Not every client found its room");
        run(devices, 1);
    }
}

// A pipe may take only part of the data in one call, so this goes on from where the last write
// stopped.
void writeAll(int to, const void* data, std::size_t size) {
    for (const char* next = static_cast<const char*>(data); size > 0;) {
        const ssize_t written = write(to, next, size);
        if (written <= 0) throw std::runtime_error("A worker lost its parent");
        next += written;
        size -= static_cast<std::size_t>(written);
    }
}

void readAll(int from, void* data, std::size_t size) {
    for (char* next = static_cast<char*>(data); size > 0;) {
        const ssize_t got = read(from, next, size);
        // A result of 0 means that the other side has closed the pipe, which is how the parent
        // learns of a worker that ended early.
        if (got <= 0) throw std::runtime_error("A worker ended before it reported");
        next += got;
        size -= static_cast<std::size_t>(got);
    }
}

/// What one worker saw of its rooms.
struct Report {
    std::size_t clients = 0;
    std::size_t seated = 0;
    std::size_t expected = 0;
    std::size_t delivered = 0;
};

/// Many clients in one process wait for each other's turn to be polled, which a real device does not.
/// So each worker process holds a share of the rooms, whose clients all live in it.
class Worker {
public:
    Worker(const net::Address& server, int firstRoom, int rooms, double seconds) {
        int toParent[2];
        int toWorker[2];
        if (pipe(toParent) != 0 || pipe(toWorker) != 0) throw std::runtime_error("No pipe for a worker");
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("Cannot start a worker");
        if (id_ == 0) {
            close(toParent[0]);
            close(toWorker[1]);
            // The parent's objects are not this process's to end.
            _exit(work(server, firstRoom, rooms, seconds, toParent[1], toWorker[0]));
        }
        // Closed before the next worker is forked, so no sibling inherits this writing end.
        // Otherwise the parent would not see the pipe end when this worker dies.
        close(toParent[1]);
        close(toWorker[0]);
        from_ = toParent[0];
        to_ = toWorker[1];
    }
    ~Worker() {
        close(from_);
        close(to_);
        // The other workers hold copies of this one's pipes, so one that never reported would wait for
        // its start for ever.
        if (!reported_) kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void awaitGathering() const {
        char ready = 0;
        readAll(from_, &ready, 1);
    }
    void start() const { writeAll(to_, "s", 1); }
    // Reads the report first, because its delivered count tells how many times follow. They are
    // appended: with 300 samples in the tally and 200 delivered, the new ones take indices 300 to
    // 499.
    Report collect(Tally& tally) {
        Report report;
        readAll(from_, &report, sizeof report);
        const std::size_t first = tally.relayMicroseconds.size();
        tally.relayMicroseconds.resize(first + report.delivered);
        readAll(from_, tally.relayMicroseconds.data() + first, report.delivered * sizeof(int));
        // Set only after everything has been read; if a read throws, the destructor still stops
        // the worker.
        reported_ = true;
        return report;
    }

private:
    // The worker's side of the exchange: send one byte when all are seated, wait for one byte,
    // measure, then send the report and the times. Exceptions become an exit code here, so they
    // never unwind into the parent's copied stack.
    static int work(const net::Address& server, int firstRoom, int rooms, double seconds, int to,
                    int from) try {
        Tally tally;
        std::deque<Device> devices;
        gather(devices, server, firstRoom * playersPerRoom, rooms * playersPerRoom, tally);
        writeAll(to, "g", 1);
        char go = 0;
        readAll(from, &go, 1);
        // Drops what was counted while gathering. Messages under way at this moment, or at the
        // end, are counted on one side only, so due and delivered can differ slightly.
        tally = {};
        run(devices, seconds);
        const Report report{devices.size(),
                            static_cast<std::size_t>(std::ranges::count_if(devices, &Device::seated)),
                            tally.expected, tally.relayMicroseconds.size()};
        writeAll(to, &report, sizeof report);
        writeAll(to, tally.relayMicroseconds.data(), report.delivered * sizeof(int));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }

    pid_t id_ = 0;
    int from_ = -1;
    int to_ = -1;
    bool reported_ = false;
};

/// Tells whether the goals were met.
bool measure(int rooms, double seconds, int workerCount) {
    allowManySockets();
    const support::ServerProcess server;
    std::deque<Worker> workers;
    for (int worker = 0; worker < workerCount; ++worker) {
        // Multiplying before dividing spreads the remainder: 250 rooms among 4 workers start at 0,
        // 62, 125 and 187, with 62, 63, 62 and 63 rooms. With fewer rooms than workers, some get
        // none and report zero clients.
        const int first = rooms * worker / workerCount;
        workers.emplace_back(server.address, first, rooms * (worker + 1) / workerCount - first, seconds);
    }
    // No worker starts before all have gathered, so the server's processor time is measured
    // without the joining.
    std::ranges::for_each(workers, &Worker::awaitGathering);

    const double usedBefore = processorSeconds(server.id());
    std::ranges::for_each(workers, &Worker::start);
    Tally tally;
    Report total;
    for (Worker& worker : workers) {
        const Report report = worker.collect(tally);
        total.clients += report.clients;
        total.seated += report.seated;
        total.expected += report.expected;
    }
    const double used = processorSeconds(server.id()) - usedBefore;
    // Must come before the percentiles, which need a sample.
    if (tally.relayMicroseconds.empty()) throw std::runtime_error("Nothing was relayed");
    const double megabytes = peakMegabytes(server.id());
    fmt::print("{} of {} clients, in {} processes, stayed in their {} rooms for {} s\n", total.seated,
               total.clients, workerCount, rooms, seconds);
    fmt::print("messages: {} due, {} delivered\n", total.expected, tally.relayMicroseconds.size());
    fmt::print("relay time: median {:.1f} ms, 99th percentile {:.1f} ms (goal {}), longest {:.1f} ms\n",
               tally.percentile(0.5), tally.percentile(0.99), goalMilliseconds, tally.percentile(1));
    fmt::print("server: {:.1f} MB at most (goal {}), {:.0f}% of one core\n", megabytes, goalMegabytes,
               100 * used / seconds);
    // Undelivered messages are printed but do not decide the result; lost seats, the 99th
    // percentile and the memory do.
    return total.seated == total.clients && tally.percentile(0.99) <= goalMilliseconds &&
           megabytes <= goalMegabytes;
}

} // namespace

int main(int argc, char** argv) try {
    int rooms = 250;
    double seconds = 20;
    int workers = 4;
    CLI::App options("Measures the room server under the load of many games. Fails if a goal is missed.");
    options.add_option("--rooms", rooms, "Rooms of four clients")
        ->check(CLI::Range(1, 500))
        ->capture_default_str();
    options.add_option("--seconds", seconds, "How long to measure")
        ->check(CLI::Range(1, 600))
        ->capture_default_str();
    options.add_option("--processes", workers, "Processes that share the clients")
        ->check(CLI::Range(1, 16))
        ->capture_default_str();
    CLI11_PARSE(options, argc, argv);
    // The exit code is 0 if the goals were met and 1 if one was missed or an exception came.
    return measure(rooms, seconds, workers) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
