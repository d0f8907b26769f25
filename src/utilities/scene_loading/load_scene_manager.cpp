/*
 * Drives the loading screen through coroutines. AsyncLoad fades the layers in, starts LoadingQueue
 * beside itself, and follows first the jobs and then the scene on one bar before it fades out. The
 * queue, the scene name and the waiting flag are members and so shared by overlapping loads, while
 * each load has its own bar.
 */
#include "utilities/scene_loading/load_scene_manager.h"

#include "utilities/tween/animation_float.h"
#include "utilities/tween/animation_interface.h"

#include <fmt/core.h>

#include <cmath>

namespace Utilities {

using engine::Routine;

namespace {

constexpr float fadeSpeed = 2;
// The bar's speed, as a multiple of its distance from the target.
constexpr float calmEasing = 10;
constexpr float sceneEasing = 20;

} // namespace

void LoadSceneManager::onFirstFrame() {
    _waiting = false;
    start(AsyncLoad(0, {}));
}

void LoadSceneManager::LoadSceneAsync(std::string nameScene, bool waiting, float timeDelay,
                                      std::function<void()> action) {
    // The name is read only when followScene begins, after the delay, the fade and the jobs, so a
    // later call can still replace it.
    _scene = std::move(nameScene);
    _waiting = waiting;
    start(AsyncLoad(timeDelay, std::move(action)));
}

void LoadSceneManager::AddToQueueLoading(Job job) {
    if (job) _queueLoading.push_back(job);
}

void LoadSceneManager::RemuveFromQueueLoading(Job job) {
    if (job) _queueLoading.remove(job);
}

void LoadSceneManager::RemuveNull() {
    std::erase_if(_queueLoading, [](const Job& job) { return !job || job->progress == 1; });
}

void LoadSceneManager::SetProgress(float fraction) {
    if (screen_.imageProgress) screen_.imageProgress->fill.amount = fraction;
    if (screen_.textProgress) screen_.textProgress->text = fmt::format("{}%", std::lround(fraction * 100));
}

void LoadSceneManager::ease(Bar& bar, float eagerness) {
    // The speed shrinks with the distance: from 0.2 towards 0.7 at an eagerness of 10 it is 5, and
    // at 0.6 it is 1.
    const float speed = eagerness * std::abs(bar.target - bar.shown);
    bar.shown = std::clamp(AnimationFloat::AddValue(bar.shown, bar.target, speed), 0.0F, 1.0F);
    SetProgress(bar.shown);
}

Routine LoadSceneManager::SetLayerGroup(float setAlpha, int group, float speed) {
    const engine::Ref<engine::ui::Group> layer = screen_.layerGroup[group];
    if (!layer) co_return;
    layer->object().setActive(true);
    const Step<float> fade = makeStep(setAlpha, speed, TypeParameter::Speed);
    co_await AnimationCanvasGroup::SetAlpha(*layer, fade);
    if (setAlpha == 0) layer->object().setActive(false);
}

Routine LoadSceneManager::AsyncLoad(float timeDelay, std::function<void()> action) {
    SetProgress(0);
    if (timeDelay > 0) co_await engine::seconds(timeDelay);
    for (int group = 0; group < GetCountLayerGroup(); ++group)
        co_await SetLayerGroup(1, group, fadeSpeed);

    // Finished and destroyed jobs must go first, because the bar's number of shares is fixed on
    // the next line.
    RemuveNull();
    Bar bar{_queueLoading.count()};
    // Not awaited, so that followJobs can move the bar while the jobs run.
    start(LoadingQueue());
    co_await followJobs(&bar);
    co_await followScene(&bar);
    if (action) action();
    while (_waiting) {
        ease(bar, calmEasing);
        co_await engine::nextFrame();
    }

    // The eased bar may still lag behind its target here.
    SetProgress(1);
    for (int group = GetCountLayerGroup() - 1; group >= 0; --group)
        co_await SetLayerGroup(0, group, fadeSpeed);
}

Routine LoadSceneManager::followJobs(Bar* bar) {
    while (!_queueLoading.empty()) {
        co_await engine::nextFrame();
        RemuveNull();
        float sharesDone = 0;
        // Jobs that have left the queue count as 1. Of 4 jobs with two left at 0.5 and 0, the sum
        // is 2.5 and the target 2.5 / 5 = 0.5.
        for (int i = 0; i < bar->jobs; ++i)
            sharesDone += i < _queueLoading.count() ? _queueLoading[i]->progress : 1;
        bar->aimAt(sharesDone);
        ease(*bar, calmEasing);
    }
}

Routine LoadSceneManager::followScene(Bar* bar) {
    engine::Scenes& scenes = engine::world().scenes;
    const auto load = scenes.loadAsync(_scene);
    // A load that another one has replaced is never done; it is over when that one is.
    while (!load->done && scenes.loading()) {
        co_await engine::nextFrame();
        bar->aimAt(static_cast<float>(bar->jobs) + load->progress / engine::SceneLoad::ready);
        ease(*bar, sceneEasing);
    }
}

Routine LoadSceneManager::LoadingQueue() {
    // A copy, because RemuveNull shortens the queue during the awaits below.
    const engine::List<Job> jobs = _queueLoading;
    for (const Job& job : jobs) {
        if (!job || !job->enumerator) continue;
        co_await engine::nextFrame();
        // The owner may destroy the job during any await, hence the repeated checks.
        if (job) co_await std::move(job->enumerator);
        if (job && job->actionEnd) job->actionEnd();
    }
    // Ends the wait in followJobs even if some job's progress did not reach 1.
    _queueLoading.clear();
}

} // namespace Utilities
