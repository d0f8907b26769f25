#include "utilities/loading_task.h"

#include "engine/world.h"

namespace Utilities {
namespace {

struct Registered {
    engine::List<LoadingTaskPtr> tasks;
};

engine::List<LoadingTaskPtr>& registered() {
    return engine::world().service<Registered>().tasks;
}

} // namespace

engine::Routine LoadingTask::Init(std::shared_ptr<const engine::SceneLoad> operation) {
    return waitUntil(shared_from_this(), [this, operation = std::move(operation)] {
        Progress = operation->progress / engine::SceneLoad::ready;
        return operation->done;
    });
}

engine::Routine LoadingTask::waitUntil(LoadingTaskPtr task, std::function<bool()> isDone) {
    while (!isDone())
        co_await engine::nextFrame();
    task->Progress = 1;
    // A copy, since the callback may await the task anew.
    if (const auto callback = task->Callback) callback();
}

const std::vector<LoadingTaskPtr>& LoadingData::LoadingTasks() {
    return registered();
}

void LoadingData::Add(LoadingTaskPtr loadingTask) {
    registered().push_back(std::move(loadingTask));
}

LoadingTaskPtr LoadingData::GetLoadingTask(LoadingTaskPtr loadingTask, std::function<void()> callback) {
    if (!loadingTask) loadingTask = std::make_shared<LoadingTask>();
    const bool isNew = registered().addOnce(loadingTask);
    loadingTask->Callback = [callback = std::move(callback), isNew, task = std::weak_ptr(loadingTask)] {
        if (callback) callback();
        if (isNew) registered().remove(task.lock());
    };
    return loadingTask;
}

} // namespace Utilities
