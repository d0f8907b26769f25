/*
 * Replays a game move by move and throws `IllegalMove` at the first one that breaks a rule. `play`
 * checks turn and fit, lays the card, moves figures between `seats_` and `figures_`, and only then
 * scores the card's pieces, so a figure set in a move already counts in it. `bonusDue_` and
 * `lastSeat_` carry over to the next move, where `checkTurn` reads them. `finish` pays for the
 * areas where figures still stand and comes after the last move. A throw can leave a move half
 * applied, so the replay cannot go on after it.
 */
#include "support/grid/grid_game.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace support::grid {
namespace {

using Tessavon::CardRole;
using enum Tessavon::FeatureTag;

struct ModeRules {
    int hunters;
    int huts;
    AnimalValues values;
};

// Indexed by mode. Mode 1 gives each seat 5 hunters and 3 huts, and a mammoth is worth 3, a
// rhinoceros 2 and a deer 1.
constexpr std::array<ModeRules, 3> modeRules{{{5, 2, {2, 2, 2}}, {5, 3, {3, 2, 1}}, {7, 4, {2, 2, 2}}}};
// A figure by the Stonhang counts 1 + 20 = 21, more than the largest starting supply of one seat,
// 7 + 4 = 11.
constexpr int stoneCircleStrength = 20;

std::vector<Part> piecesOf(const sim::Move& move) {
    std::vector<Part> pieces(move.card->pieces.size());
    for (int index = 0; Part & piece : pieces)
        piece = {{move.x, move.y}, index++};
    return pieces;
}

} // namespace

// The start card is laid without a turn, figures or scoring. `lastSeat_` stays empty, so any seat
// may make the first move. A mode outside the table throws `std::out_of_range`.
Game::Game(int mode, int seatCount, const Tessavon::CardTemplate& start)
    : values_(modeRules.at(mode).values),
      seats_(seatCount, Seat{.hunters = modeRules.at(mode).hunters, .huts = modeRules.at(mode).huts}) {
    board_.lay(start, {}, 0);
}

void Game::play(const sim::Move& move) {
    const Cell cell{move.x, move.y};
    checkTurn(move);
    if (!board_.fits(*move.card, cell, move.rotation)) throw IllegalMove("the card does not fit");
    board_.lay(*move.card, cell, move.rotation);

    // The extra hunter comes before the figure is set, so a seat with none left can use it in the
    // same move.
    if (cardCarries(move, AdditionalGamer)) ++seats_.at(move.seat).hunters;
    // A figure that is called home still blocks its area in this turn, but may be set again at once.
    if (move.figure >= 0) setFigure(move.seat, {cell, move.figure});
    if (move.takenBack) takeBack(move);
    // Checked only now because a supply may dip below zero within the move: with 0 hunters,
    // setting one gives -1 and calling one home brings it back to 0.
    if (std::min(seats_[move.seat].hunters, seats_[move.seat].huts) < 0)
        throw IllegalMove("no figure is left");

    // `checkTurn` has already read the old claim. It lapses with this move, whether a bonus card
    // used it or not.
    bonusDue_ = false;
    for (const Part piece : piecesOf(move))
        scorePiece(move.seat, piece);
    // A bonus card earns no further bonus card, and a general card earns one at most, however many
    // forests it closes.
    bonusDue_ = bonusDue_ && move.card->role == CardRole::General;
    if (bonusDue_) ++bonusCardsEarned_;
    lastSeat_ = move.seat;
}

// Each pass settles the whole area of the first figure and clears it, so no area is paid twice and
// the loop ends. The figures do not go back to the supply. Open forests and rivers pay nothing.
void Game::finish() {
    while (!figures_.empty()) {
        const Area area = board_.areaOf(figures_.front().piece);
        for (const int seat : leadersOf(area)) {
            if (area.kind == AreaKind::Hut) pay(seat, area.kind, hutPoints(area));
            if (area.kind != AreaKind::Field) continue;
            const Points points = fieldPoints(area, values_);
            // Books the sure part and keeps the rest as leeway: points of 8 to 10 add 8 to the
            // score and 2 to `fieldLeeway`.
            pay(seat, area.kind, points.least);
            seats_[seat].fieldLeeway += points.most - points.least;
        }
        clear(area);
    }
}

void Game::checkTurn(const sim::Move& move) const {
    const bool isBonus = move.card->role == CardRole::Bonus;
    if (isBonus && !bonusDue_) throw IllegalMove("the bonus card was not earned");
    if (!lastSeat_) return;
    // A bonus card is laid by the seat that earned it; otherwise the turn passes on and wraps,
    // with three seats from 2 to 0.
    const int seat = isBonus ? *lastSeat_ : (*lastSeat_ + 1) % static_cast<int>(seats_.size());
    if (move.seat != seat) throw IllegalMove("it is another seat's turn");
}

// Asks the board, not the card, so the card must have been laid.
bool Game::cardCarries(const sim::Move& move, FeatureTag tag) const {
    return std::ranges::any_of(piecesOf(move), [&](Part piece) { return board_.carries(piece, tag); });
}

void Game::takeBack(const sim::Move& move) {
    if (!cardCarries(move, Shaman)) throw IllegalMove("only a Shaman calls a figure home");
    const auto figure = std::ranges::find_if(figures_, [&](const Figure& standing) {
        return standing.seat == move.seat &&
               glm::distance(board_.spotOf(standing.piece), *move.takenBack) < 0.01F;
    });
    if (figure == figures_.end()) throw IllegalMove("the seat has no figure there to take back");
    // Must come before the erase, which invalidates `figure`.
    ++supplyOf(*figure);
    figures_.erase(figure);
}

void Game::setFigure(int seat, Part piece) {
    const Area area = board_.areaOf(piece);
    // Each figure adds at least 1 to its seat's strength, so an area without leaders is an area
    // without figures.
    if (!leadersOf(area).empty()) throw IllegalMove("the area holds a figure already");
    figures_.push_back({seat, piece, area.kind == AreaKind::Hut});
    --supplyOf(figures_.back());
}

int& Game::supplyOf(const Figure& figure) {
    Seat& owner = seats_.at(figure.seat);
    return figure.isHut ? owner.huts : owner.hunters;
}

void Game::scorePiece(int seat, Part piece) {
    const Area area = board_.areaOf(piece);
    if (board_.carries(piece, LittleTrap)) springTrap(seat, area, piece.cell);
    if (board_.carries(piece, Boat)) pay(seat, area.kind, boatPoints(area));
    const bool canClose = area.kind == AreaKind::Forest || area.kind == AreaKind::River;
    // If two pieces of the card share a closed area, the second finds no leaders, since the first
    // has cleared it, and nothing is paid twice.
    if (canClose && !area.open) scoreClosed(area);
}

void Game::scoreClosed(const Area& area) {
    const bool isForest = area.kind == AreaKind::Forest;
    for (const int seat : leadersOf(area)) {
        pay(seat, area.kind, isForest ? forestPoints(area) : riverPoints(area));
        // Inside the loop, so a closed forest in which nobody stands earns no card.
        if (grantsBonusCard(area)) bonusDue_ = true;
    }
    for (const Figure& figure : clear(area))
        ++supplyOf(figure);
}

// The seat that laid the trap is paid, whoever has figures in the field. The animals leave the
// board and no longer count in `finish`.
void Game::springTrap(int seat, const Area& field, Cell cell) {
    const std::vector<Feature> caught = trapCatch(field, cell);
    pay(seat, field.kind, trapPoints(caught, values_));
    for (const Feature& animal : caught)
        board_.remove(animal);
}

// Returns every seat that ties for the greatest strength, in ascending order, or none if the area
// is empty. Strengths of 2, 21 and 21 give seats 1 and 2.
std::vector<int> Game::leadersOf(const Area& area) const {
    std::vector<int> strength(seats_.size());
    for (const Figure& figure : figures_) {
        if (!area.pieces.contains(figure.piece)) continue;
        strength[figure.seat] += 1 + (board_.carries(figure.piece, Stonhang) ? stoneCircleStrength : 0);
    }
    const int most = std::ranges::max(strength);
    std::vector<int> leaders;
    for (int seat = 0; seat < std::ssize(strength); ++seat)
        if (most > 0 && strength[seat] == most) leaders.push_back(seat);
    return leaders;
}

void Game::pay(int seat, AreaKind kind, int points) {
    // The kinds are numbered from 1 in the order of `partScores`; a kind of 0 would make `at`
    // throw.
    seats_.at(seat).partScores.at(static_cast<int>(kind) - 1) += points;
}

std::vector<Game::Figure> Game::clear(const Area& area) {
    const auto inArea = [&](const Figure& figure) { return area.pieces.contains(figure.piece); };
    std::vector<Figure> cleared;
    std::ranges::copy_if(figures_, std::back_inserter(cleared), inArea);
    std::erase_if(figures_, inArea);
    return cleared;
}

} // namespace support::grid
