#pragma once

#include "engine/ref.h"
#include "engine/routine.h"

#include <functional>

namespace Utilities {

/// One job of the loading screen. It belongs to whoever made it, who keeps it while its routine runs; one
/// that is destroyed before its turn counts as done.
class ExecutionProgress final : public engine::Tracked {
public:
    /// Joins the loader's queue, unless `actionStart` is given: that runs at once in its place.
    explicit ExecutionProgress(std::function<void()> atEnd = {},
                               const std::function<void()>& actionStart = {});

    void Init(engine::Routine work) { enumerator = std::move(work); }
    void AddToQueueLoading();

    /// From 0 to 1, raised by the work itself. At exactly 1 the job counts as finished.
    float progress = 0;
    /// The work; the loader takes it over when it runs it. May be empty.
    engine::Routine enumerator;
    /// Runs after the work. May be empty.
    std::function<void()> actionEnd;
};

} // namespace Utilities
