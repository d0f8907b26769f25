#pragma once

#include "platform/paths.h"
#include "support/background_work.h"
#include "support/temporary_data_folder.h"
#include "utilities/utilities_fixture.h"

namespace Utilities {

/// An empty world with an empty data folder.
class DataTest : public UtilitiesTest {
protected:
    /// Runs a routine that waits for other threads.
    void complete(engine::Routine routine) {
        const engine::RoutineHandle handle = start(std::move(routine));
        support::awaitBackgroundWork([&] { return !handle.running(); });
    }

    support::TemporaryDataFolder data;
};

} // namespace Utilities
