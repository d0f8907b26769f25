#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>
#include <utility>

namespace support {

std::filesystem::path builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / name;
}

ChildProcess::ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
                           const std::filesystem::path& errorFile) {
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
    const int error = posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ);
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

std::string ChildProcess::readLine() {
    while (unread_.find('\n') == std::string::npos) {
        std::array<char, 4096> chunk{};
        const ssize_t count = read(channel_, chunk.data(), chunk.size());
        if (count <= 0) throw std::runtime_error("The program has ended");
        unread_.append(chunk.data(), count);
    }
    std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    return line;
}

std::optional<std::string> ChildProcess::readLineIfAny() {
    pollfd waiting{.fd = channel_, .events = POLLIN, .revents = 0};
    while (unread_.find('\n') == std::string::npos && poll(&waiting, 1, 0) > 0) {
        std::array<char, 4096> chunk{};
        const ssize_t count = read(channel_, chunk.data(), chunk.size());
        if (count <= 0) return std::nullopt;
        unread_.append(chunk.data(), count);
    }
    if (unread_.find('\n') == std::string::npos) return std::nullopt;
    return readLine();
}

int ChildProcess::finish(int signal) {
    if (signal != 0) kill(id_, signal);
    shutdown(channel_, SHUT_WR);
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace support
