#include "flow/control_camera.h"

#include "engine/camera.h"
#include "engine/world.h"
#include "state/base.h"
#include "state/settings.h"

#include <glm/common.hpp>

#include <cmath>

namespace Tessavon {
namespace {

constexpr float cameraDepth = -10;
constexpr float smallestSize = 1.5F;
constexpr float largestFramingSize = 100;
/// Around a box, on both sides together.
constexpr Vec2 framingMargin{6, 4};
/// Whole glides per second.
constexpr float glideRate = 1.5F;
/// The steps of a shorter glide would be lost in rounding, and it would never end.
constexpr float shortestGlide = 0.1F;

/// The step at which the tutorial's story moves on to the right.
constexpr int stepOfSecondView = 18;

Vec2 tutorialViewpoint() {
    return {Base.stagehelp < stepOfSecondView ? 0 : 1, -0.3F};
}

} // namespace

ControlCamera& boardCamera() {
    return Base.MainCamera->object().get<ControlCamera>();
}

float ControlCamera::RoundToCeiling(float value, float fraction) {
    return std::ceil(value / fraction) * fraction;
}

float ControlCamera::RoundToFloor(float value, float fraction) {
    return std::floor(value / fraction) * fraction;
}

ControlCamera::View ControlCamera::view() {
    return {Vec2(Base.MainCamera->object().position()), Base.MainCamera->size};
}

void ControlCamera::moveTo(Vec2 position) {
    Base.MainCamera->object().setPosition({position, cameraDepth});
}

float ControlCamera::sizeToShow(Vec2 box) {
    const Vec2 shown = box + framingMargin;
    return std::max(shown.x * Base.dH / Base.dW, shown.y) / 2;
}

void ControlCamera::zoomTo(float size) {
    const float largest = sizeToShow({Base.Xmax - Base.Xmin, Base.Ymax - Base.Ymin});
    Base.MainCamera->size = std::clamp(size, smallestSize, largest);
}

void ControlCamera::onFirstFrame() {
    Base.EditCamera = CameraGesture::Idle;
    rememberView();
}

void ControlCamera::onFrame() {
    if (Anim) {
        glide();
    } else {
        if (!Base.PauseGame) readGestures();
        rememberView();
    }
    Base.SetWightHeight();
}

void ControlCamera::rememberView() {
    viewLast_ = view();
    if (Base.stagehelp > 0 && Base.stagehelp <= stepOfSecondView)
        viewLast_ = {tutorialViewpoint(), viewLast_.z};
}

void ControlCamera::showTutorialView() {
    const View wanted{tutorialViewpoint(), firstSize};
    if (Anim || view() == wanted) return;
    Anim = true;
    viewLast_ = wanted;
    delta_ = {};
    ResetLookClossed();
}

void ControlCamera::LookClossed(float Xmax, float Ymax, float Xmin, float Ymin) {
    // The slack keeps a border that rounding has pushed out by a hair from adding half a card.
    constexpr float slack = 1e-3F;
    constexpr float half = 0.5F;
    const engine::Rect box{{RoundToFloor(Xmin + slack, half), RoundToFloor(Ymin + slack, half)},
                           {RoundToCeiling(Xmax - slack, half), RoundToCeiling(Ymax - slack, half)}};
    Anim = true;
    viewNew_ = {box.centre(), std::min(sizeToShow(box.size()), largestFramingSize)};
    delta_ = glm::abs(viewNew_ - view());
}

void ControlCamera::ResetLookClossed() {
    viewNew_ = viewLast_;
    delta_ = glm::max(delta_, glm::abs(viewNew_ - view()));
}

void ControlCamera::glide() {
    Base.EditCamera = CameraGesture::Glide;
    const bool scoring = Base.Stages == Stage::ScoreAreas;
    if (!scoring || !Settings.LookClossed) ResetLookClossed();

    const View step = glm::max(delta_, shortestGlide) * glideRate * engine::frameTime();
    View next = view();
    for (int axis = 0; axis < View::length(); ++axis)
        next[axis] = engine::moveTowards(next[axis], viewNew_[axis], step[axis]);
    moveTo(next);
    Base.MainCamera->size = next.z;
    if (!scoring && next == viewNew_) Anim = false;
}

} // namespace Tessavon
