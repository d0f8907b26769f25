/*
 * Creates a loading job that either runs its start action or queues itself.
 */
#include "utilities/scene_loading/execution_progress.h"

#include "utilities/scene_loading/load_scene_manager.h"

namespace Utilities {

ExecutionProgress::ExecutionProgress(std::function<void()> atEnd, const std::function<void()>& actionStart)
    : actionEnd(std::move(atEnd)) {
    if (actionStart)
        actionStart();
    else
        AddToQueueLoading();
}

void ExecutionProgress::AddToQueueLoading() {
    if (LoadSceneManager* loader = LoadSceneManager::Instance()) loader->AddToQueueLoading(this);
}

} // namespace Utilities
