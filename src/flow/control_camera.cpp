#include "flow/control_camera.h"

#include "engine/camera.h"
#include "engine/world.h"
#include "state/base.h"
#include "state/settings.h"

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

/// A coordinate or the size one frame later, in a glide over the distance `whole`.
float glided(float now, float target, float whole) {
    return engine::moveTowards(now, target, std::max(whole, shortestGlide) * glideRate * engine::frameTime());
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

Vec2 ControlCamera::position() {
    return Base.MainCamera->object().position();
}

void ControlCamera::moveTo(Vec2 target) {
    Base.MainCamera->object().setPosition({target, cameraDepth});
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
    const bool scripted = Base.stagehelp > 0 && Base.stagehelp <= stepOfSecondView;
    TransfPosLast = scripted ? tutorialViewpoint() : position();
    orthographicSizeLast = Base.MainCamera->size;
}

void ControlCamera::showTutorialView() {
    if (Anim || (position() == tutorialViewpoint() && Base.MainCamera->size == firstSize)) return;
    TransfPosLast = tutorialViewpoint();
    orthographicSizeLast = firstSize;
    startGlide(TransfPosLast, orthographicSizeLast);
}

void ControlCamera::LookClossed(float Xmax, float Ymax, float Xmin, float Ymin) {
    // The slack keeps a border that rounding has pushed out by a hair from adding half a card.
    constexpr float slack = 1e-3F;
    constexpr float half = 0.5F;
    const engine::Rect box{{RoundToFloor(Xmin + slack, half), RoundToFloor(Ymin + slack, half)},
                           {RoundToCeiling(Xmax - slack, half), RoundToCeiling(Ymax - slack, half)}};
    startGlide(box.centre(), std::min(sizeToShow(box.size()), largestFramingSize));
}

void ControlCamera::startGlide(Vec2 target, float size) {
    Anim = true;
    deltaX = deltaY = deltaZ = 0;
    aimAt(target, size);
}

void ControlCamera::ResetLookClossed() {
    aimAt(TransfPosLast, orthographicSizeLast);
}

// A glide that is turned round keeps at least its speed.
void ControlCamera::aimAt(Vec2 target, float size) {
    PosCamNew = target;
    orthographicSizeNew = size;
    deltaX = std::max(deltaX, std::abs(target.x - position().x));
    deltaY = std::max(deltaY, std::abs(target.y - position().y));
    deltaZ = std::max(deltaZ, std::abs(size - Base.MainCamera->size));
}

void ControlCamera::glide() {
    Base.EditCamera = CameraGesture::Glide;
    const bool scoring = Base.Stages == Stage::ScoreAreas;
    if (!scoring || !Settings.LookClossed) ResetLookClossed();

    const Vec2 next(glided(position().x, PosCamNew.x, deltaX), glided(position().y, PosCamNew.y, deltaY));
    moveTo(next);
    float& size = Base.MainCamera->size;
    size = glided(size, orthographicSizeNew, deltaZ);
    if (!scoring && next == PosCamNew && size == orthographicSizeNew) Anim = false;
}

} // namespace Tessavon
