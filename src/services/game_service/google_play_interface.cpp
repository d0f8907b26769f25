/*
 * Polls the sign-in stage each frame and derives from it which object shows, which buttons take
 * the pointer and how opaque they are. The clock `times_` runs up while the player is signed in
 * and back down otherwise, and each button's opacity follows it after a delay. A player who is
 * signed in by the first frame sees the end state without the animation.
 */
#include "services/game_service/google_play_interface.h"

#include "engine/world.h"
#include "state/base.h"

#include <algorithm>

namespace Tessavon {
namespace {

// The longer delay plus the second that a fade takes: at 1.5, `times_ - secondDelay` is just 1, so
// the last buttons become opaque. Raise it along with the delays.
constexpr float revealSeconds = 1.5F;
// How long after the sign-in a button begins to fade in, which takes a second.
constexpr float firstDelay = 0.2F;
constexpr float secondDelay = 0.5F;

constexpr bool offersSignOut = BaseState::TypeMarket != "iOS";

/// Where a value stands after moving toward its target for that long, at 1 in a second.
float animParameter(float current, float target, float seconds) {
    return engine::moveTowards(current, target, seconds);
}

bool signedIn() {
    return GooglePlayInit::Instance().stageAuthenticate == SignInStage::SignedIn;
}

} // namespace

void GooglePlayInterface::onFirstFrame() {
    if (!signedIn()) return;
    times_ = revealSeconds;
    // A step of 1.5 covers the whole way from 0 to 1, so the opacities arrive at once.
    reveal(revealSeconds);
}

void GooglePlayInterface::onFrame() {
    times_ = animParameter(times_, signedIn() ? revealSeconds : 0, engine::frameTime());
    NamePlayer->object().get<ui::Text>().text = GooglePlayInit::Instance().GetUserName();
    showStage();
    reveal(engine::frameTime());
}

void GooglePlayInterface::showStage() {
    const SignInStage stage = GooglePlayInit::Instance().stageAuthenticate;
    ButAuthenticate->setActive(stage == SignInStage::SignedOut);
    ButLoad->setActive(stage == SignInStage::SigningIn);
    ButSignOut->setActive(stage == SignInStage::SignedIn);
    for (const Ref<ui::Group>& button : {NamePlayer, TextSignOut, ButArchievement, ButLeaderboard})
        button->takesPointer = stage == SignInStage::SignedIn;
}

void GooglePlayInterface::reveal(float seconds) const {
    const auto fade = [&](ui::Group& button, float delay) {
        // At `times_` 0.7 the first pair aims at 0.5 and the second at 0.2.
        button.opacity = animParameter(button.opacity, std::clamp(times_ - delay, 0.0F, 1.0F), seconds);
    };
    fade(*NamePlayer, firstDelay);
    fade(*ButLeaderboard, firstDelay);
    fade(*ButArchievement, secondDelay);
    if (offersSignOut) fade(*TextSignOut, secondDelay);
}

} // namespace Tessavon
