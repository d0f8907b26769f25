/*
 * Brings a component's hooks into line with its flags and its object's active state. `catchUp`
 * does this both for switching and for `windDown`. Each flag is set before the hook that it stands
 * for, so a hook that calls back in finds the new state.
 */
#include "engine/component.h"

#include "engine/world.h"

#include <stdexcept>

namespace engine {

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled && object_) catchUp();
}

void Component::catchUp() {
    // Until creation succeeds, a change of `enabled_` is only stored; the call that creates the
    // component then acts on it.
    if (!created_) {
        if (dying_ || !object_->active() || world().objects.postpone(*this)) return;
        created_ = true;
        world().scheduler.enlist(*this);
        guarded([this] { onCreate(); });
    }
    if (!object_->active()) stopRoutines();

    const bool shouldRun = enabled_ && object_->active() && !dying_;
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (running_ && !started_) world().scheduler.awaitFirstFrame(*this);
    guarded([this] { running_ ? onEnable() : onDisable(); });
}

void Component::windDown() {
    if (std::exchange(dying_, true)) return;
    // With `dying_` set, a running component gets `onDisable` here, ahead of `onDestroy`.
    catchUp();
    if (created_) guarded([this] { onDestroy(); });
    stopRoutines();
}

void Component::destroy() {
    if (dying_) return;
    windDown();
    expire();
    object_->release(*this);
}

RoutineHandle Component::start(Routine routine) {
    if (!object_->active() || !alive())
        throw std::logic_error("A routine cannot start on the inactive object " + object_->name());
    hasRoutines_ = true;
    return world().scheduler.start(*this, std::move(routine));
}

void Component::stopRoutines() {
    if (std::exchange(hasRoutines_, false)) world().scheduler.stopRoutinesOf(*this);
}

} // namespace engine
