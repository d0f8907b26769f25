#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// One of the project's programs in the build tree, such as "tessavon-server".
std::filesystem::path builtProgram(const std::string& name);

/// A running program whose standard input and output are lines to and from this process. It is killed
/// when this object ends. No call waits for it without end: a program that hangs fails the test that waits.
///
/// The program never waits on the test: a thread of this object takes in everything that it writes as it
/// comes, whatever the test is doing, and keeps the lines until the test reads them.
class ChildProcess {
public:
    /// How long a call waits for the program, unless told otherwise.
    static constexpr std::chrono::seconds patience{60};

    /// Throws `std::system_error` if the program cannot be started. Its standard error goes to `errorFile`
    /// unless that is empty. A program in a group of its own takes the programs that it starts along when
    /// it is killed.
    ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
                 const std::filesystem::path& errorFile = {}, bool ownGroup = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return id_; }

    /// Both throw `std::runtime_error` if the program has ended; `readLine` also if no line comes within
    /// `wait`. The lines that the program wrote before it ended are still read.
    void writeLine(const std::string& line) const;
    std::string readLine(std::chrono::milliseconds wait = patience);
    /// A whole line if one has arrived, without waiting; empty otherwise, and once the program has ended.
    std::optional<std::string> readLineIfAny();
    /// Whether the program is still running; also false once it is finished.
    bool running();

    /// Ends the program's input, sends `signal` unless it is 0, and waits for the end, killing the program
    /// if that takes longer than `wait`. Returns the exit code, or -1 if a signal ended the program.
    int finish(int signal = 0, std::chrono::milliseconds wait = patience);

private:
    /// The reading thread's work: takes in the program's output until it ends or this object does.
    void takeIn();
    /// Waits until `until` for a whole line; false if none came. The program's end ends its output, even
    /// where a program that it started still holds that open.
    bool awaitLine(std::chrono::steady_clock::time_point until);

    pid_t id_ = 0;
    bool ownGroup_ = false;
    int exitStatus_ = 0; ///< As `waitpid` gave it, once the program has ended.
    int input_ = -1;     ///< The program's standard input.
    int output_ = -1;    ///< Its standard output, which only the reading thread reads.
    int stop_ = -1;      ///< Tells the reading thread to stop, even while something else holds the output.

    std::mutex mutex_; ///< Guards what the reading thread shares with the test.
    std::condition_variable arrived_;
    std::string unread_;
    bool closed_ = false; ///< The program's output has ended.
    std::thread reader_;
};

} // namespace support
