/*
 * Calls component hooks and advances routines from lists in order of arrival. Callbacks may add to
 * a list during a pass, and stopping a routine only marks it, so nothing is taken out under a
 * running loop. The component lists hold plain pointers, which forgetDestroyed must clear before
 * the memory of destroyed components is freed.
 */
#include "engine/scheduler.h"

#include "engine/guarded.h"
#include "engine/object.h"

namespace engine {
namespace {

/// Visits those listed now; callbacks may append more.
template <class Visit>
void forEach(const std::vector<Component*>& components, Visit visit) {
    // The count is fixed at the start and entries are reached by index, because an append can move
    // the vector's storage.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
        guarded([&] { visit(*components[i]); });
}

} // namespace

void Scheduler::enlist(Component& component) {
    all_.push_back(&component);
    framed_.push_back(&component);
    stepped_.push_back(&component);
}

void Scheduler::awaitFirstFrame(Component& component) {
    awaitingFirstFrame_.push_back(&component);
}

void Scheduler::runFirstFrames() {
    while (!awaitingFirstFrame_.empty()) {
        // Taking the list out lets onFirstFrame enlist more components, which the outer loop
        // serves in this same call. One that is not running is dropped with started_ unchanged, so
        // it can be enlisted again.
        forEach(std::exchange(awaitingFirstFrame_, {}), [](Component& component) {
            if (component.running_ && !std::exchange(component.started_, true)) component.onFirstFrame();
        });
    }
}

// A hook that is not overridden reports so on its first call, and its component leaves that list.
template <void (Component::*hook)(), bool Component::*wanted>
void Scheduler::runHook(std::vector<Component*>& components) {
    bool anyIdle = false;
    forEach(components, [&](Component& component) {
        // A component whose first frame is still due is passed over but keeps its place in the
        // list.
        if (component.running_ && component.started_) (component.*hook)();
        anyIdle |= !(component.*wanted);
    });
    if (anyIdle) std::erase_if(components, [](const Component* component) { return !(component->*wanted); });
}

void Scheduler::runFixedStep() {
    runHook<&Component::onFixedStep, &Component::wantsSteps_>(stepped_);
}

void Scheduler::runFrame() {
    runHook<&Component::onFrame, &Component::wantsFrames_>(framed_);
}

void Scheduler::tellBackground(bool inBackground) {
    forEach(all_, [&](Component& component) {
        if (component.running_) component.onBackground(inBackground);
    });
}

void Scheduler::tellQuit() {
    forEach(all_, [](Component& component) {
        if (component.running_) component.onQuit();
    });
}

void Scheduler::Running::advance() {
    if (stopped || routine.advance(stopped)) return;
    // Reached only when the routine has ended. Setting the flag before the rethrow lets one that
    // failed be removed like one that finished.
    stopped = true;
    guarded([&] { routine.rethrow(); });
}

RoutineHandle Scheduler::start(const Component& owner, Routine routine) {
    // Shared, so the routine and the flag it watches stay in place while a nested start grows
    // routines_.
    const auto running = std::make_shared<Running>(Running{&owner, std::move(routine)});
    // Listed before its first run, so that stopRoutinesOf finds it even when called from inside
    // the routine.
    routines_.push_back(running);
    running->advance();
    // Points at the flag but shares ownership of the whole Running. The handle keeps it only
    // weakly and so expires once the routine leaves the list.
    return RoutineHandle(std::shared_ptr<bool>(running, &running->stopped));
}

void Scheduler::stopRoutinesOf(const Component& owner) {
    // Only marks them, as one may be running right now and its coroutine frame must not be
    // destroyed beneath it.
    for (const auto& running : routines_)
        if (running->owner == &owner) running->stopped = true;
}

void Scheduler::runRoutines() {
    // By index, and only those there at the start: a routine may start others, which grow the list.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
        routines_[i]->advance();
    std::erase_if(routines_, [](const auto& running) { return running->stopped; });
}

void Scheduler::forgetDestroyed() {
    std::erase_if(routines_, [](const auto& running) { return running->stopped; });
    // Asking alive() reads the component itself, so this has to come before
    // Objects::freeDestroyed.
    for (auto* list : {&all_, &awaitingFirstFrame_, &framed_, &stepped_})
        std::erase_if(*list, [](const Component* component) { return !component->alive(); });
}

} // namespace engine
