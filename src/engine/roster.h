#pragma once

#include "engine/world.h"

namespace engine {

/// The components of one kind that have come alive, in that order, for a system that serves them all.
template <class T>
class Roster {
public:
    /// Called by each member from its `onCreate`.
    static void enlist(T& member) {
        auto& members = world().service<Roster>().members_;
        if (members.size() == members.capacity()) std::erase(members, nullptr);
        members.push_back(member);
    }

    /// Visits those that are running. The visit must not make new members.
    template <class Visit>
    static void forEachRunning(Visit&& visit) {
        auto& members = world().service<Roster>().members_;
        bool anyAbsent = false;
        for (const Ref<T>& member : members) {
            if (member && member->running()) visit(*member);
            anyAbsent |= !member;
        }
        if (anyAbsent) std::erase(members, nullptr);
    }

private:
    std::vector<Ref<T>> members_;
};

} // namespace engine
