#include "support/child_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <initializer_list>
#include <system_error>
#include <thread>
#include <utility>

namespace support {

std::filesystem::path builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / name;
}

namespace {

/// Room for the lines of a program that writes on while this whole process is stopped, as a test that holds
/// itself up does: small writes share the pipe's pages, so this holds tens of thousands of short lines.
constexpr int outputRoom = 1 << 20;

void closeAll(std::initializer_list<int> ends) {
    for (const int end : ends)
        if (end >= 0) close(end);
}

} // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
                           const std::filesystem::path& errorFile, bool ownGroup)
    : ownGroup_(ownGroup) {
    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        argv[i] = arguments[i].data();

    // The input is a socket, so that writing to a program that has ended fails instead of raising a signal.
    std::array<int, 2> input{-1, -1};
    std::array<int, 2> output{-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input.data()) != 0 ||
        pipe2(output.data(), O_CLOEXEC) != 0 || (stop_ = eventfd(0, EFD_CLOEXEC)) < 0) {
        const int error = errno;
        closeAll({input[0], input[1], output[0], output[1]});
        throw std::system_error(error, std::generic_category(), "Cannot make the channels to a program");
    }
    // Where the system allows no pipe this large, the program still has the usual room.
    fcntl(output[0], F_SETPIPE_SZ, outputRoom);
    input_ = input[0];
    output_ = output[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    const int error = posix_spawn(&id_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    closeAll({input[1], output[1]});
    if (error != 0) {
        id_ = 0;
        closeAll({input_, output_, stop_});
        throw std::system_error(error, std::generic_category(), "Cannot start " + program.string());
    }
    reader_ = std::thread(&ChildProcess::takeIn, this);
}

ChildProcess::~ChildProcess() {
    if (id_ != 0) finish(SIGKILL);
    // The program's output may outlive it, in a program that it started, so the thread is told to stop.
    const std::uint64_t stop = 1;
    while (write(stop_, &stop, sizeof stop) < 0 && errno == EINTR) {
    }
    reader_.join();
    closeAll({input_, output_, stop_});
}

void ChildProcess::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    if (std::cmp_not_equal(send(input_, bytes.data(), bytes.size(), MSG_NOSIGNAL), bytes.size()))
        throw std::runtime_error("The program takes no more input");
}

void ChildProcess::takeIn() {
    std::array<pollfd, 2> waiting{pollfd{.fd = output_, .events = POLLIN, .revents = 0},
                                  pollfd{.fd = stop_, .events = POLLIN, .revents = 0}};
    std::array<char, 65536> chunk{};
    for (;;) {
        if (poll(waiting.data(), waiting.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (waiting[1].revents != 0) return;
        if (waiting[0].revents == 0) continue;
        // Read under the lock, so that what the pipe holds and what has been taken in are seen together.
        const std::lock_guard lock(mutex_);
        const ssize_t count = read(output_, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        unread_.append(chunk.data(), count);
        arrived_.notify_all();
    }
    const std::lock_guard lock(mutex_);
    closed_ = true;
    arrived_.notify_all();
}

bool ChildProcess::awaitLine(std::chrono::steady_clock::time_point until) {
    // How often a wait looks whether the program has ended while a program that it started holds its output.
    constexpr std::chrono::milliseconds endCheck{50};
    std::unique_lock lock(mutex_);
    const auto lineOrEnd = [&] { return unread_.find('\n') != std::string::npos || closed_; };
    for (auto now = std::chrono::steady_clock::now(); !lineOrEnd() && now < until;
         now = std::chrono::steady_clock::now()) {
        if (arrived_.wait_until(lock, std::min(until, now + endCheck), lineOrEnd)) break;
        int unread = 0;
        if (!running() && ioctl(output_, FIONREAD, &unread) == 0 && unread == 0) closed_ = true;
    }
    return unread_.find('\n') != std::string::npos;
}

std::string ChildProcess::readLine(std::chrono::milliseconds wait) {
    if (!awaitLine(std::chrono::steady_clock::now() + wait)) {
        const std::lock_guard lock(mutex_);
        if (closed_) throw std::runtime_error("The program has ended");
        throw std::runtime_error(
            fmt::format("The program wrote no line for {} s", std::chrono::duration<double>(wait).count()));
    }
    const std::lock_guard lock(mutex_);
    std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    return line;
}

std::optional<std::string> ChildProcess::readLineIfAny() {
    if (!awaitLine(std::chrono::steady_clock::now())) return std::nullopt;
    return readLine();
}

bool ChildProcess::running() {
    if (id_ == 0) return false;
    if (waitpid(id_, &exitStatus_, WNOHANG) != id_) return true;
    id_ = 0;
    return false;
}

int ChildProcess::finish(int signal, std::chrono::milliseconds wait) {
    if (signal != 0 && id_ != 0) kill(ownGroup_ ? -id_ : id_, signal);
    shutdown(input_, SHUT_WR);
    for (const auto until = std::chrono::steady_clock::now() + wait; running();) {
        if (std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        kill(ownGroup_ ? -id_ : id_, SIGKILL);
        waitpid(std::exchange(id_, 0), &exitStatus_, 0);
        return -1;
    }
    return WIFEXITED(exitStatus_) ? WEXITSTATUS(exitStatus_) : -1;
}

} // namespace support
