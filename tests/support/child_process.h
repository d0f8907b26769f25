#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// One of the project's programs in the build tree, such as "tessavon-server".
std::filesystem::path builtProgram(const std::string& name);

/// A running program whose standard input and output are lines to and from this process. It is killed
/// when this object ends.
class ChildProcess {
public:
    /// Throws `std::system_error` if the program cannot be started. Its standard error goes to `errorFile`
    /// unless that is empty.
    ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
                 const std::filesystem::path& errorFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return id_; }

    /// Both throw `std::runtime_error` if the program has ended.
    void writeLine(const std::string& line) const;
    std::string readLine();
    /// A whole line if one has arrived, without waiting; empty otherwise, and once the program has ended.
    std::optional<std::string> readLineIfAny();

    /// Ends the program's input, sends `signal` unless it is 0, and waits for the end. Returns the exit
    /// code, or -1 if a signal ended the program.
    int finish(int signal = 0);

private:
    pid_t id_ = 0;
    int channel_ = -1;
    std::string unread_;
};

} // namespace support
