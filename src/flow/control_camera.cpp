#include "flow/control_camera.h"

#include "board/tutorial.h"
#include "engine/camera.h"
#include "engine/screen.h"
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
/// Of the glide that brings a card out from under the interface: short, as the player is about to tap it.
constexpr float revealSeconds = 0.3F;
/// Around a card that is brought out, in cells.
constexpr float revealMargin = 0.1F;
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

void ControlCamera::keepClearOf(engine::ui::Canvas& canvas, ScreenCover cover) {
    interface_ = canvas;
    cover_ = cover;
}

void ControlCamera::alsoClearOf(engine::ui::Element& element) {
    passing_.emplace_back(element);
}

engine::Rect ControlCamera::clearView() const {
    const Vec2 screen = engine::screen().size();
    if (!interface_) return {{}, screen};
    const float unit = interface_->pixelsPerUnit();
    engine::Rect clear{Vec2(cover_.left, cover_.bottom) * unit,
                       screen - Vec2(cover_.right, cover_.top) * unit};
    bool laidOut = false;
    for (const Ref<engine::ui::Element>& element : passing_) {
        if (!element || !element->object().active()) continue;
        // Without a window nothing else lays the interface out.
        if (!std::exchange(laidOut, true)) engine::ui::layOutCanvases();
        const engine::Rect area = element->screenArea();
        if (!area.overlaps(clear)) continue;
        if (area.centre().y > screen.y / 2)
            clear.max.y = std::min(clear.max.y, area.min.y);
        else
            clear.min.y = std::max(clear.min.y, area.max.y);
    }
    return clear;
}

// The box lies in the middle of the screen, so of two opposite edges the more covered one counts for both.
float ControlCamera::sizeToShow(Vec2 box) const {
    const Vec2 screen = engine::screen().size();
    const engine::Rect clear = clearView();
    const Vec2 half = screen / 2.0F;
    // A cover that leaves no room in the middle is ignored rather than zoomed out without end.
    const Vec2 room = glm::max(2.0F * glm::min(half - clear.min, clear.max - half), screen / 4.0F);
    const Vec2 shown = box + framingMargin;
    return std::max(shown.x / room.x, shown.y / room.y) * screen.y / 2;
}

// Zooming out also leads towards the middle of the board, so that at the limit the whole board is seen
// clear of the interface. A limit that a hint has just lowered never turns zooming out into zooming in.
Vec2 ControlCamera::zoomTo(float size) const {
    const engine::Rect board{{Base.Xmin, Base.Ymin}, {Base.Xmax, Base.Ymax}};
    float& now = Base.MainCamera->size;
    const float largest = sizeToShow(board.size());
    const float next = std::clamp(size, smallestSize, size > now ? std::max(largest, now) : largest);
    const float share = next > now ? (next - now) / (largest - now) : 0;
    now = next;
    const Vec2 shift = (board.centre() - position()) * share;
    moveTo(position() + shift);
    return shift;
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
    settleAt(tutorialViewpoint(), firstSize, 1 / glideRate);
}

// The tutorial keeps its own view of the move.
void ControlCamera::bringIntoView(Vec2 cell) {
    if (tutorialRuns()) return;
    const engine::Rect area = engine::Rect::around(cell, Vec2(1));
    const engine::Camera& camera = *Base.MainCamera;
    const engine::Rect seen{camera.toScreen(area.min - revealMargin),
                            camera.toScreen(area.max + revealMargin)};
    const engine::Rect clear = clearView();
    Vec2 shift{};
    for (int axis = 0; axis < 2; ++axis) {
        if (seen.size()[axis] > clear.size()[axis])
            shift[axis] = seen.centre()[axis] - clear.centre()[axis];
        else if (seen.min[axis] < clear.min[axis])
            shift[axis] = seen.min[axis] - clear.min[axis];
        else if (seen.max[axis] > clear.max[axis])
            shift[axis] = seen.max[axis] - clear.max[axis];
    }
    if (shift == Vec2()) return;
    settleAt(position() + shift / camera.pixelsPerUnit(), camera.size, revealSeconds);
}

void ControlCamera::settleAt(Vec2 target, float size, float seconds) {
    TransfPosLast = target;
    orthographicSizeLast = size;
    startGlide(target, size);
    const float pace = 1 / (glideRate * seconds);
    deltaX *= pace;
    deltaY *= pace;
    deltaZ *= pace;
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
