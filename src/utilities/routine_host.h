#pragma once

#include "utilities/singleton.h"

namespace Utilities {

/// Runs the routines of code that has no component of its own, across scene loads.
class RoutineHost final : public SingletonCross<RoutineHost> {
public:
    /// What `Routines` has started and not stopped, in order. A routine that has ended stays listed.
    engine::List<engine::RoutineHandle> RoutineList;
};

/// Once the app quits there is no host, and these do nothing.
namespace Routines {

engine::RoutineHandle StartRoutine(engine::Routine routine);
void StopRoutine(const engine::RoutineHandle& handle);
/// Also stops what was started on the host directly.
void StopAllRoutines();

} // namespace Routines
} // namespace Utilities
