/*
 * Runs the room server until a signal asks it to stop. After the options are parsed, one loop
 * alternates between waiting for traffic and polling the server with the time since the start.
 */
#include "net/server.h"
#include "platform/log.h"
#include "platform/version.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {

/// How long the server sleeps when nothing arrives; its timers are no finer than this.
constexpr double idleSeconds = 0.02;

// Written by the signal handler, which may portably touch little else than an object of this type.
volatile std::sig_atomic_t stopRequested = 0;

void serve(net::Address address) {
    // Installed before the address is printed, so that a script waiting for that line can stop the
    // server at once.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });
    net::Server server(address);
    // With port 0 the real port is known only now.
    address.port = server.port();
    fmt::print("Listening on {}\n", address.text());
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    while (!stopRequested) {
        server.wait(idleSeconds);
        // A steady clock keeps the server's time from jumping when the system time is set.
        server.poll(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

} // namespace

int main(int argc, char** argv) try {
    net::Address address;
    CLI::App options("The room server for online games of Tessavon. Its traffic is not encrypted.");
    options.add_option("--bind", address.host, "Address to listen on; 0.0.0.0 lets other machines in")
        ->capture_default_str();
    options.add_option("--port", address.port, "UDP port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    options.set_version_flag("--version", std::string(platform::appVersion()));
    CLI11_PARSE(options, argc, argv);
    serve(address);
    return 0;
} catch (const std::exception& error) {
    platform::logError(error.what());
    return 1;
}
