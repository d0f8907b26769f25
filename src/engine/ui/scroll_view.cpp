/*
 * The content's own `position.y` is the scroll offset, and each change to it goes through
 * `scrollTo`, which clamps it. Drags move it directly, while `onFrame` measures their speed and
 * lets the content glide on after release.
 */
#include "engine/ui/scroll_view.h"

#include "engine/world.h"

namespace engine::ui {
namespace {

constexpr float unitsPerNotch = 120;
constexpr float barWidth = 10;
constexpr float shortestBar = 60;
/// How quickly a flung list slows down, per second.
constexpr float friction = 5;
constexpr float restingSpeed = 10;

} // namespace

float ScrollView::range() const {
    const float excess = content_->laidOutSize().y - element().laidOutSize().y;
    return excess < 1 ? 0 : excess;
}

void ScrollView::scrollTo(float offset) {
    content_->position.y = std::clamp(offset, 0.0F, range());
}

void ScrollView::turnWheel(float notches) {
    speed_ = 0;
    scrollTo(offset() - notches * unitsPerNotch);
}

float ScrollView::barLength() const {
    const float height = element().laidOutSize().y;
    // A view of 400 with a range of 400 has a bar of 200. The bar stays shorter than the view
    // whenever there is a range, so the division in `onDrag` is not by zero.
    return std::max(height * height / (height + range()), std::min(shortestBar, height / 2));
}

void ScrollView::onPress(Vec2 point) {
    lastPointerHeight_ = point.y;
    holdsBar_ = point.x > element().laidOutSize().x - gutter;
    speed_ = 0;
}

void ScrollView::onDrag(Vec2 point) {
    if (range() == 0) return;
    const float moved = point.y - std::exchange(lastPointerHeight_, point.y);
    // The bar moves against the content and covers the range in its free travel: with 200 free and
    // a range of 400, 10 down scrolls by 20.
    scrollTo(offset() + (holdsBar_ ? -moved * range() / (element().laidOutSize().y - barLength()) : moved));
}

void ScrollView::onFrame() {
    const float elapsed = world().clock.realFrameTime();
    if (!pressed()) {
        // The exponential makes the slowing independent of the frame rate.
        speed_ = std::abs(speed_) < restingSpeed ? 0 : speed_ * std::exp(-friction * elapsed);
        // Runs at rest too, which brings the offset back within a range that has shrunk.
        scrollTo(offset() + speed_ * elapsed);
    } else if (!holdsBar_ && elapsed > 0) {
        speed_ = (speed_ + (offset() - lastOffset_) / elapsed) / 2;
    }
    lastOffset_ = offset();
}

void ScrollView::draw(const Painter& painter, const Rect& area) {
    if (range() == 0) return;
    const float top = area.max.y - (area.size().y - barLength()) * std::min(offset() / range(), 1.0F);
    const Rect bar{{area.max.x - barWidth, top - barLength()}, {area.max.x, top}};
    bar_.draw(painter, bar, Look::flat(theme::muted.withAlpha(0.55F), barWidth));
}

} // namespace engine::ui
