/*
 * Answers questions about a trial from the shared tallies in `Base`, for whichever seat
 * `Base.gamerplay` names at the time of the call.
 */
#include "bots/trial.h"

#include "state/setting_player.h"

namespace Tessavon {

Level levelToMove() {
    // A setting outside the range becomes the nearest level.
    return static_cast<Level>(std::clamp(SettingPlayer.complvl[Base.gamerplay], 0, computerLevelCount - 1));
}

int Trial::huntersInHand() const {
    return Base.FreeGamer[Base.gamerplay] + addgamer;
}

int Trial::huntersOnBoard() const {
    return Base.FreeGamerMax - huntersInHand();
}

bool Trial::sparesLastHunter() const {
    constexpr int endgameCardsPerRival = 5;
    // Against two rivals the last hunter is released once fewer than 10 cards are left.
    const bool endgame = Base.totalCard < endgameCardsPerRival * rivalCount();
    return atLeast(Level::Expert) && !returnGamer && huntersInHand() <= 1 && !endgame;
}

bool Trial::besideCard(const FreeCell& cell) const {
    const Vec3 way = cell.position() - card.position();
    // Only cells exactly one side away match; diagonal ones do not.
    for (int side = 0; side < sideCount; ++side)
        if (engine::samePosition(way, sideOffset(side))) return true;
    return false;
}

int Trial::sidesReachedBy(int piece) const {
    // The edges are read from `NewCardTest`, not from `card`, so both must number their pieces
    // alike.
    return game.NewCardTest->ConstantCollider[piece]->trigs.count();
}

} // namespace Tessavon
