/*
 * Keeps the one living world and drives its frames. A frame passes through input, the fixed steps
 * that are due, buttons, per-frame steps and routines; destroyed objects are freed after these,
 * before the late phase. Services sit in numbered slots, and teardown ends them after the objects.
 */
#include "engine/world.h"

#include <stdexcept>

namespace engine {

World::World(std::uint64_t seed) : random(seed) {
    if (current) throw std::logic_error("Only one world can live at a time");
    current = this;
}

// `current` is cleared last, so objects and services can still reach `world()` while they end.
World::~World() {
    guarded([this] {
        objects.destroyAll();
        freeDestroyed();
    });
    while (!ownedServices_.empty()) {
        // Holds the service until the end of the pass, when its slot is already cleared.
        const auto [slot, service] = std::move(ownedServices_.back());
        ownedServices_.pop_back();
        services_[slot] = nullptr;
    }
    current = nullptr;
}

void World::runFrame(double realSeconds) {
    const int stepsDue = clock.beginFrame(realSeconds);
    scenes.advance();
    scheduler.runFirstFrames();
    inputPhase.emit();
    for (int step = 0; step < stepsDue; ++step)
        runFixedStep();
    buttonPhase.emit();
    scheduler.runFirstFrames();
    scheduler.runFrame();
    scheduler.runRoutines();
    scheduler.runFirstFrames();
    freeDestroyed();
    latePhase.emit();
}

void World::runFixedStep() {
    scheduler.runFirstFrames();
    scheduler.runFixedStep();
    scheduler.runFirstFrames();
    contacts.step();
}

void World::freeDestroyed() {
    if (!objects.anyDestroyed()) return;
    // Both must let go of destroyed objects before `objects` frees them.
    scheduler.forgetDestroyed();
    contacts.forgetDestroyed();
    objects.freeDestroyed();
}

void World::setBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) != inBackground) scheduler.tellBackground(inBackground);
}

void World::quit() {
    setBackground(true);
    scheduler.tellQuit();
}

std::size_t World::newServiceSlot() {
    // Counts on across worlds, so a new world can meet slot 3 while its list is empty;
    // `keepService` then grows that to 4.
    static std::size_t slots = 0;
    return slots++;
}

void World::keepService(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= services_.size()) services_.resize(slot + 1);
    services_[slot] = service.get();
    ownedServices_.emplace_back(slot, std::move(service));
}

void World::throwNoWorld() {
    throw std::logic_error("No world is running");
}

} // namespace engine
