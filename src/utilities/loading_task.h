#pragma once

#include "engine/routine.h"
#include "engine/scenes.h"
#include "engine/task.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Utilities {

/// The progress of one asynchronous load, shared with whoever shows it. Make it with `make_shared`.
class LoadingTask : public std::enable_shared_from_this<LoadingTask> {
public:
    /// From 0 to 1. Background work may write it.
    std::atomic<float> Progress = 0;
    /// Runs when a wait ends; may be empty.
    std::function<void()> Callback;

    /// A routine that waits for `task`, then sets the progress to 1 and runs the callback. It does not
    /// look at the task's result, and ends without a wait if the task is done.
    template <class Result>
    engine::Routine Init(engine::Task<Result> task) {
        return waitUntil(shared_from_this(), [task = std::move(task)] { return task.done(); });
    }
    /// The same for a scene load, whose progress it follows.
    engine::Routine Init(std::shared_ptr<const engine::SceneLoad> operation);

private:
    static engine::Routine waitUntil(std::shared_ptr<LoadingTask> task, std::function<bool()> isDone);
};

/// May be null wherever it is an argument.
using LoadingTaskPtr = std::shared_ptr<LoadingTask>;

namespace LoadingData {

/// The tasks whose wait has not ended, in the order they were registered.
const std::vector<LoadingTaskPtr>& LoadingTasks();
void Add(LoadingTaskPtr loadingTask);

/// Registers `loadingTask`, or a new one, until its wait ends and `callback` has run. One that is still
/// registered only gets the new callback, and then stays registered.
LoadingTaskPtr GetLoadingTask(LoadingTaskPtr loadingTask, std::function<void()> callback);

/// Registers the loading task and gives the routine that waits for `work`: a background task or a scene load.
template <class Work>
engine::Routine Await(Work work, LoadingTaskPtr loadingTask = {}, std::function<void()> callback = {}) {
    return GetLoadingTask(std::move(loadingTask), std::move(callback))->Init(std::move(work));
}

} // namespace LoadingData
} // namespace Utilities
