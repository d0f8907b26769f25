/*
 * Checks the condition before each frame, so finished work runs no frame, and sleeps after each
 * one to give other threads time.
 */
#include "support/background_work.h"

#include "engine/world.h"

#include <stdexcept>
#include <thread>

namespace support {

void awaitBackgroundWork(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The work does not end");
        engine::world().runFrame(0.01);
        std::this_thread::sleep_for(200us);
    }
}

} // namespace support
