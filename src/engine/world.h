#pragma once

#include "engine/clock.h"
#include "engine/contacts/contacts.h"
#include "engine/objects.h"
#include "engine/pool.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"

namespace engine {

/// One run of the engine. It needs no window: the caller supplies the seed and the passing of time.
/// Only one world lives at a time, on the main thread, and `world()` reaches it.
class World {
public:
    explicit World(std::uint64_t seed = Random::freshSeed());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Clock clock;
    /// Decides games, so nothing that depends on looks or timing may draw from it.
    Random random;
    Objects objects;
    Scheduler scheduler;
    Contacts contacts;
    Scenes scenes;
    Pool pool;

    /// Raised in each frame before the fixed steps: input and network callbacks.
    Signal<> inputPhase;
    /// Raised after the fixed steps and before the per-frame steps: button events.
    Signal<> buttonPhase;
    /// Raised when all else is done and the frame is about to be drawn.
    Signal<> latePhase;

    /// Runs one frame, `realSeconds` after the last.
    void runFrame(double realSeconds);
    /// Runs one fixed step; `runFrame` does so for those that are due.
    void runFixedStep();

    /// Tells the components of a real change only, so a return is reported only after a leave.
    void setBackground(bool inBackground);
    /// Asks the main loop to end.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Goes to the background, which saves a running game, and tells the components that the app quits.
    void quit();

    /// The world's one `T`, made on first use. Services end after the objects, the last made first.
    template <class T>
    T& service() {
        static const std::size_t slot = newServiceSlot();
        if (slot >= services_.size() || !services_[slot]) keepService(slot, std::make_shared<T>());
        return *static_cast<T*>(services_[slot]);
    }

private:
    friend World& world();

    static std::size_t newServiceSlot();
    [[noreturn]] static void throwNoWorld();
    void keepService(std::size_t slot, std::shared_ptr<void> service);
    void freeDestroyed();

    static inline World* current = nullptr;

    std::vector<void*> services_;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> ownedServices_;
    bool inBackground_ = false;
    bool quitRequested_ = false;
};

/// The living world. Throws `std::logic_error` when there is none.
inline World& world() {
    if (!World::current) World::throwNoWorld();
    return *World::current;
}

/// Seconds of game time that the running frame covers.
inline float frameTime() {
    return world().clock.frameTime();
}

} // namespace engine
