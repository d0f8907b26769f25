#pragma once

#include "engine/world.h"
#include "platform/media/device.h"
#include "platform/media/event.h"

namespace Tessavon {

/// The whole game on some device, which need not be a window. The caller supplies events and the passing
/// of time, and draws if it wants to. It begins as a new process does, in the data folder that is set.
class Application {
public:
    explicit Application(
        std::uint64_t seed = engine::Random::freshSeed(),
        std::shared_ptr<platform::Device> device = std::make_shared<platform::VirtualDevice>());

    /// Takes in something that the user or the system did.
    void handle(const platform::Event& event);
    /// The first frame opens the first scene, unless another was asked for since.
    void runFrame(double realSeconds);

    bool quitRequested() const { return world_.quitRequested(); }
    /// Ends the game in good order, which saves a game under way. Without it, the end is as a crash.
    void quit() { world_.quit(); }

private:
    engine::World world_;
    bool keptAwake_ = false;
};

} // namespace Tessavon
