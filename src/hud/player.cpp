/*
 * Redraws the seat's panel every frame from the shared state, so nothing has to notify it of a
 * change.
 */
#include "hud/player.h"

#include "board/turn.h"
#include "hud/counting.h"
#include "hud/seat_looks.h"
#include "state/base.h"
#include "state/setting_player.h"

namespace Tessavon {

namespace {

constexpr float slowestCount = 10; ///< Points a second.
constexpr float growingSpeed = 1;

} // namespace

void Player::onFrame() {
    showSeat();
    showStanding();
    // The deck being used up ends the highlight even before the stage turns to the results.
    const bool toMove = player == Base.gamerplay && Base.Stages != Stage::Results && !deckUsedUp();
    standOut(toMove || lookPlayer);
}

// Online, a seat may learn who sits there only after the game has begun.
void Player::showSeat() {
    NamePlayer->text = SettingPlayer.namePlayer[player];
    for (const auto& graphic : {ColorPlayer, IconGammer, IconHut})
        tintForSeat(*graphic, player);
    // The exchange stores the new icon and yields the old one, so the portrait is set just when
    // the icon changes.
    if (const int icon = SettingPlayer.iconPlayer[player]; std::exchange(shownIcon_, icon) != icon)
        showPortrait(*IconPlayer, player);
}

void Player::showStanding() {
    IncreasingTheValue(score, Base.Score[player], slowestCount);
    showNumber(*ScorePlayer, score);
    showNumber(*Gamer, Base.FreeGamer[player]);
    showNumber(*Hut, Base.FreeHut[player]);
}

void Player::standOut(bool on) {
    float scale = object().localScale().x;
    IncreasingTheValue(scale, on ? grownScale : 1.0F, growingSpeed);
    object().setLocalScale({scale, scale, 1});
    // Derived from the scale, so both stay in step: at 1.1 the highlight is half opaque.
    highlight->color.a = (scale - 1) / (grownScale - 1);
}

} // namespace Tessavon
