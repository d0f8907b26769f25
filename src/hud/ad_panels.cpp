/*
 * Each frame moves the ad strip and the seat panels towards two stored heights, and switches the
 * controls that offer the finished board. Heights are set only through aim, which also scales the
 * ad at once, while the sliding itself happens in onFrame.
 */
#include "hud/ad_panels.h"

#include "engine/world.h"
#include "flow/game.h"
#include "services/ads/ads_controller.h"
#include "services/ads/native_ads_google.h"
#include "state/settings.h"

namespace Tessavon {

namespace {

constexpr float stripHeight = 140.4F;
// The strip covers its own height in half a second: 140.4 units at 280.8 per second.
constexpr float slideSpeed = 2 * stripHeight;
constexpr float waitingScale = 0.506F;
constexpr float shownScale = 0.608F;

// Offline, totalplay is one less than the number compared with seatCount, hence the added one.
bool tableIsFull() {
    return (Base.online ? Base.Game->room->maxPlayers() : Base.totalplay + 1) == seatCount;
}

} // namespace

void OpenNativePlayer::SettingNativePlayer() {
    if (Settings.root && !tableIsFull())
        aim(stripHeight, 0, waitingScale);
    else
        object().setActive(false);
}

void OpenNativePlayer::UpdatePosition(engine::ui::Element& element, Vec2 target, float speed) {
    const float step = speed * engine::frameTime();
    element.position = {engine::moveTowards(element.position.x, target.x, step),
                        engine::moveTowards(element.position.y, target.y, step)};
}

// While an ad shows, the strip heads for 0 and the panels for -140.4, at equal speed, so they move
// down together.
void OpenNativePlayer::onFrame() {
    if (!Settings.root) return aim(outOfSight, 0, waitingScale);
    if (object().get<NativeAdsGoogle>().NativeShow()) aim(0, -stripHeight, shownScale);
    UpdatePosition(*NativePlayerObj, {0, posNative}, slideSpeed);
    UpdatePosition(*Players, {0, posPlayer}, slideSpeed);
    const bool tappable = Pause[0]->active() || Pause[1]->active();
    NativeAd->takesPointer = tappable;
    // During play the board has the taps, so the ad offers no button that would not answer.
    if (Object* button = NativeAd->object().findChild("Button")) button->setActive(tappable);
}

void OpenNativePlayer::aim(float stripY, float playersY, float adScale) {
    posNative = stripY;
    posPlayer = playersY;
    NativeAd->object().setLocalScale({adScale, adScale, 1});
}

// Once the look is unlocked, the state of the ad no longer matters and is not asked for.
void LoadRewerded::onFrame() {
    const bool unlocked = Base.Game->lookMap;
    But[FreeButton]->setActive(unlocked);
    But[AdOffer]->setActive(!unlocked);
    if (unlocked) return;
    const bool ready = RewardedAdsController::Instance()->CheckLoad();
    Imag[Waiting]->setActive(!ready);
    Imag[Ready]->setActive(ready);
    But[AdButton]->get<engine::ui::Button>().interactable = ready;
}

} // namespace Tessavon
