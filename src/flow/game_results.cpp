/*
 * Runs the results stage, in which a tap on a seat panel shows what that seat has won. LookPlayer
 * sets the panels' lookPlayer flags, and showResults reads them each frame through seatLookedAt
 * and hands the seat to resultsView_.
 */
#include "flow/game.h"

namespace Tessavon {

void Game::openResults() {
    Base.Stages = Stage::Results;
    showPausePanel(false);
    if (Results) Results->setActive(true);
}

SeatPanel* Game::panelOf(int seat) const {
    return player[seat] ? player[seat]->find<SeatPanel>() : nullptr;
}

std::optional<int> Game::seatLookedAt() const {
    for (int seat = 0; seat < seatCount; ++seat)
        if (const SeatPanel* panel = panelOf(seat); panel && panel->lookPlayer) return seat;
    return std::nullopt;
}

void Game::showResults() {
    // The seat panels can be tapped only once the table of results has given way to the board.
    if (TextSelectPlayer) TextSelectPlayer->setActive(!Results || !Results->active());
    resultsView_.update(SellectCard, seatLookedAt(), timeanimationMax);
}

void Game::LookPlayer(int seat) {
    if (Base.Stages != Stage::Results) return;
    if (TextSelectPlayer) TextSelectPlayer->get<FadingHint>().SetAlpha_0();
    resultsView_.clear(SellectCard);
    // The tapped panel flips and the others are switched off, so at most one is set and a second
    // tap clears it.
    for (int other = 0; other < seatCount; ++other)
        if (SeatPanel* panel = panelOf(other)) panel->lookPlayer = other == seat && !panel->lookPlayer;
}

} // namespace Tessavon
