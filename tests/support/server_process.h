#pragma once

#include "net/room.h"
#include "support/child_process.h"

namespace support {

/// The program `tessavon-server`, listening on a free port of this machine. Its log goes to `logFile`
/// unless that is empty.
struct ServerProcess : ChildProcess {
    explicit ServerProcess(const std::filesystem::path& logFile = {})
        : ChildProcess(builtProgram("tessavon-server"), {"--port", "0"}, logFile) {
        const std::string greeting = readLine();
        address.port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    net::Address address;
};

} // namespace support
