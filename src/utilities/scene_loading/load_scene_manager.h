#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "utilities/scene_loading/execution_progress.h"
#include "utilities/singleton.h"

namespace Utilities {

/// What the loader shows. Any part may be absent; the parts should lie below the loader's object, which is
/// kept across scenes.
struct LoadingScreen {
    /// Faded in from first to last, and out from last to first.
    engine::List<engine::Ref<engine::ui::Group>> layerGroup;
    engine::Ref<engine::ui::Text> textProgress;
    engine::Ref<engine::ui::Image> imageProgress;
};

/// A loading screen: fades in, runs the queued jobs, loads a scene and fades out. It loads its own scene by
/// itself before its first frame. Loads may overlap, and then share the screen and the queue.
class LoadSceneManager final : public SingletonCross<LoadSceneManager> {
public:
    using Job = engine::Ref<ExecutionProgress>;

    explicit LoadSceneManager(std::string scene = "Menu", LoadingScreen screen = {})
        : _scene(std::move(scene)), screen_(std::move(screen)) {}

    /// `action` runs when the scene is there. With `waiting`, the screen then stays until
    /// `SetWaiting(false)`.
    void LoadSceneAsync(std::string nameScene, bool waiting = false, float timeDelay = 0,
                        std::function<void()> action = {});
    void SetWaiting(bool waiting) { _waiting = waiting; }

    /// Both ignore an absent job.
    void AddToQueueLoading(Job job);
    void RemuveFromQueueLoading(Job job);
    /// Drops the jobs that are gone or finished.
    void RemuveNull();

    /// Shows a fraction from 0 to 1 on the bar and as a percentage.
    void SetProgress(float fraction);
    int GetCountLayerGroup() const { return screen_.layerGroup.count(); }

    /// Shows the layer and fades it, at `speed` in a second; at an opacity of 0 it is switched off.
    engine::Routine SetLayerGroup(float setAlpha, int group, float speed);
    /// One whole load of the scene last named.
    engine::Routine AsyncLoad(float timeDelay, std::function<void()> action);
    /// Runs the jobs that are queued when it starts, a frame apart, and then empties the queue.
    engine::Routine LoadingQueue();

private:
    /// The progress of one load, in which each job and the scene itself have equal shares.
    struct Bar {
        int jobs = 0;
        float target = 0;
        float shown = 0;

        void aimAt(float sharesDone) { target = sharesDone / static_cast<float>(jobs + 1); }
    };

    void onFirstFrame() override;
    engine::Routine followJobs(Bar* bar);
    engine::Routine followScene(Bar* bar);
    void ease(Bar& bar, float eagerness);

    std::string _scene;
    LoadingScreen screen_;
    engine::List<Job> _queueLoading;
    bool _waiting = false;
};

} // namespace Utilities
