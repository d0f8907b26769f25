#pragma once

#include "net/room.h"
#include "support/child_process.h"

namespace support {

/// The program `tessavon-server`, listening on a free port of this machine.
struct ServerProcess : ChildProcess {
    ServerProcess() : ChildProcess(builtProgram("tessavon-server"), {"--port", "0"}) {
        const std::string greeting = readLine();
        address.port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    net::Address address;
};

} // namespace support
