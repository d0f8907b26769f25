/*
 * Builds a game's record by comparing the global state with what it saw at the last look. Moves
 * come from the game's own list, while the mover and search time come from stage changes, so look
 * has to be called often enough to see each stage.
 */
#include "simulator/game_watcher.h"

#include "board/card.h"
#include "engine/world.h"

#include <cmath>
#include <sstream>

namespace sim {

using namespace Tessavon;

void GameWatcher::look() {
    if (!Base.Game) return;
    // Another Game means a newly loaded scene. Starting at the end of its list keeps moves it
    // already holds from being recorded twice.
    if (game_ != Base.Game) meet(*Base.Game);
    // Moves go first, because noteStage may already switch mover_ to the next player.
    noteMoves();
    noteStage();
}

void GameWatcher::meet(Game& game) {
    game_ = game;
    movesSeen_ = game.setCards.count();
    record_.start = game.SellectCard[0]->face;
    for (const DeckCard* card : game.card)
        if (card) faces_[card->name] = card->face;
}

void GameWatcher::noteMoves() {
    for (; movesSeen_ < game_->setCards.count(); ++movesSeen_) {
        const SetCard& move = game_->setCards[movesSeen_];
        // A discard is passed over but still counted as seen.
        if (move.isDiscard()) continue;
        const bool tookBack = move.typeBonus == SetCard::takeBack;
        record_.moves.push_back(
            {.card = faces_.at(move.cardsName),
             .seat = mover_,
             .x = static_cast<int>(std::lround(move.positionX)),
             .y = static_cast<int>(std::lround(move.positionY)),
             .rotation = move.rotationZ,
             .figure = move.gamerNomber,
             .takenBack = tookBack ? std::optional(Vec2(move.parX, move.parY)) : std::nullopt});
        record_.turnSeconds.push_back(searchSeconds_);
    }
}

void GameWatcher::noteStage() {
    const Stage before = std::exchange(stage_, Base.Stages);
    if (stage_ == before) return;
    const double now = engine::world().clock.time();
    if (stage_ == Stage::Redraw && before == Stage::LayCard) ++record_.misfits;
    if (stage_ == Stage::HandOver) {
        mover_ = Base.gamerplay;
        searchStart_ = now;
    } else if (searchStart_ && stage_ != Stage::LayCard) {
        searchSeconds_ = now - *searchStart_;
        searchStart_.reset();
    }
}

void GameWatcher::finish() {
    // totalplay is the last seat's index, so it is included.
    for (int seat = 0; seat <= Base.totalplay; ++seat)
        record_.seats.push_back(
            {Base.Score[seat], Base.partScore[seat], Base.FreeGamer[seat], Base.FreeHut[seat]});
    record_.bonusCardsLeft = Base.totalBonusCard;

    std::istringstream log(Base.logs);
    for (std::string line; std::getline(log, line);)
        if (!line.empty() && !line.starts_with("Pause ")) record_.faults.push_back(line);
}

} // namespace sim
