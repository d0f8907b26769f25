#include "support/child_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

namespace support {

std::filesystem::path builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / name;
}

ChildProcess::ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
                           const std::filesystem::path& errorFile, bool ownGroup)
    : ownGroup_(ownGroup) {
    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        argv[i] = arguments[i].data();

    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a socket pair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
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
    close(ends[1]);
    channel_ = ends[0];
    if (error == 0) return;
    close(channel_);
    throw std::system_error(error, std::generic_category(), "Cannot start " + program.string());
}

ChildProcess::~ChildProcess() {
    if (id_ != 0) finish(SIGKILL);
    close(channel_);
}

void ChildProcess::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    if (std::cmp_not_equal(send(channel_, bytes.data(), bytes.size(), MSG_NOSIGNAL), bytes.size()))
        throw std::runtime_error("The program takes no more input");
}

bool ChildProcess::awaitLine(std::chrono::steady_clock::time_point until) {
    pollfd waiting{.fd = channel_, .events = POLLIN, .revents = 0};
    while (unread_.find('\n') == std::string::npos && !closed_) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        const int ready = poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        std::array<char, 4096> chunk{};
        const ssize_t count = read(channel_, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0)
            closed_ = true;
        else
            unread_.append(chunk.data(), count);
    }
    return unread_.find('\n') != std::string::npos;
}

std::string ChildProcess::readLine(std::chrono::milliseconds wait) {
    if (!awaitLine(std::chrono::steady_clock::now() + wait)) {
        if (closed_) throw std::runtime_error("The program has ended");
        throw std::runtime_error(
            fmt::format("The program wrote no line for {} s", std::chrono::duration<double>(wait).count()));
    }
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
    shutdown(channel_, SHUT_WR);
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
