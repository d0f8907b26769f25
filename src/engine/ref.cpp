/*
 * Pairs each tracked object with a slot in a shared table of generations. Raising the slot's count
 * makes all handles with the old count absent at once, without having to find them.
 */
#include "engine/ref.h"

#include <stdexcept>

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;
std::uint64_t lastSerial = 0;

} // namespace

Tracked::Tracked() : serial_(++lastSerial) {
    if (freeSlots.empty()) {
        ticket_.slot = static_cast<std::uint32_t>(generations.size());
        generations.push_back(0);
    } else {
        ticket_.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    ticket_.generation = generations[ticket_.slot];
}

Tracked::~Tracked() {
    expire();
    freeSlots.push_back(ticket_.slot);
}

void Tracked::expire() {
    // Counts once per object: the destructor's call after an earlier expire changes nothing.
    if (alive()) ++generations[ticket_.slot];
}

void throwAbsent() {
    throw std::logic_error("The object is absent: it was destroyed or never set");
}

} // namespace engine
