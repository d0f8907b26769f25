#include "board/turn.h"
#include "flow/game.h"

// A Shaman lets whoever lays it take one of their figures back. The figure is in the supply as soon as the
// choice is confirmed, so that it can be set on this card, but leaves the board only with the whole move.

namespace Tessavon {
namespace {

/// How far from a marker a tap may land.
constexpr float markerReach = 0.6F;

} // namespace

void Game::RemuveGamer() {
    List<Ref<Card>> cards = SellectCard;
    cards.push_back(Newcard);
    for (const Ref<Card>& placed : cards)
        for (const Ref<Colliders>& area : placed->areas())
            for (const Ref<Gamer>& figure : area->gamer)
                if (figure->gamerplay == Base.gamerplay && figure->standing())
                    remuveGamers.push_back(RemuveGamers::create(*figure, *area));
}

void Game::onClick() {
    const std::optional<Vec3> tap = click_.anywhere();
    if (tap && localPersonToMove()) setGamer(*tap);
}

void Game::setGamer(Vec3 point) {
    if (Base.Stages != Stage::TakeBack) return;
    Ref<RemuveGamers> nearest;
    float shortest = markerReach;
    for (const Ref<RemuveGamers>& marker : remuveGamers) {
        const float distance = BaseState::Distance(marker->position(), point);
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = marker;
    }
    // A tap beside every marker leaves the choice as it is.
    if (!nearest) return;
    playTapSound();
    for (const Ref<RemuveGamers>& marker : remuveGamers)
        marker->click = marker == nearest && !marker->click;
}

void Game::confirmTakeBack() {
    for (const Ref<RemuveGamers>& marker : remuveGamers) {
        if (marker->click)
            ++supplyOf(marker->gamer->gamer);
        else
            marker->dismiss();
    }
    std::erase(remuveGamers, nullptr);
}

void Game::commitTakeBack() {
    remuveGamerOnline.reset();
    for (const Ref<RemuveGamers>& marker : std::exchange(remuveGamers, {})) {
        remuveGamerOnline = marker->gamer->position();
        marker->gamer->DestroyGamer(FigureAnimation::TakeBack);
        marker->TouchCollider->calculation = false;
        marker->object().destroy();
    }
}

void Game::cancelTakeBack() {
    const bool confirmed = Base.Stages == Stage::SetFigure;
    for (const Ref<RemuveGamers>& marker : std::exchange(remuveGamers, {})) {
        if (confirmed) --supplyOf(marker->gamer->gamer);
        marker->dismiss();
    }
    click_.cancel();
}

} // namespace Tessavon
