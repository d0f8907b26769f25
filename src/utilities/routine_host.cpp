/*
 * Starts and stops routines on the shared host and keeps its list of handles in step.
 */
#include "utilities/routine_host.h"

namespace Utilities::Routines {

engine::RoutineHandle StartRoutine(engine::Routine routine) {
    RoutineHost* const host = RoutineHost::Instance();
    if (!host) return {};
    return host->RoutineList.emplace_back(host->start(std::move(routine)));
}

void StopRoutine(const engine::RoutineHandle& handle) {
    RoutineHost* const host = RoutineHost::Instance();
    if (!host) return;
    // Stopped before the removal, because `handle` may refer to an element of that very list.
    handle.stop();
    host->RoutineList.remove(handle);
}

void StopAllRoutines() {
    RoutineHost* const host = RoutineHost::Instance();
    if (!host) return;
    host->stopRoutines();
    host->RoutineList.clear();
}

} // namespace Utilities::Routines
