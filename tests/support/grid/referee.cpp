/*
 * Replays a recorded game through `Game` and compares the outcome seat by seat. An illegal move
 * ends the check at once, because all later states would build on it. Otherwise the final scoring
 * runs first, and then each seat and the number of bonus cards are compared.
 */
#include "support/grid/referee.h"

#include "support/grid/grid_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace support::grid {
namespace {

// The index of the field score in `partScores`, the same one that `Game::pay` uses for a field.
constexpr int fieldPart = 2;

// `grid` is a copy, as its field score is moved to the recorded one as far as the leeway allows.
// With 10 on the grid and a leeway of 3, a recorded 12 is matched, while a recorded 15 meets 13
// and differs.
bool agrees(const sim::SeatResult& real, Seat grid) {
    int& fieldScore = grid.partScores[fieldPart];
    fieldScore = std::clamp(real.partScores[fieldPart], fieldScore, fieldScore + grid.fieldLeeway);
    // Summed after the clamp, so that the total includes the accepted field score.
    const int total = std::reduce(grid.partScores.begin(), grid.partScores.end());
    return real == sim::SeatResult{total, grid.partScores, grid.hunters, grid.huts};
}

// A template, so that a recorded seat and a grid seat read alike in an objection.
std::string describe(const auto& seat) {
    return fmt::format("{}, {} hunters, {} huts", fmt::join(seat.partScores, "+"), seat.hunters, seat.huts);
}

/// A bonus card that was earned is withheld only when none is left, or none that fits.
bool withheldBonusCard(const sim::GameRecord& record, const Game& game) {
    const auto laid = std::ranges::count(record.moves, Tessavon::CardRole::Bonus,
                                         [](const sim::Move& move) { return move.card->role; });
    // `laid` cannot exceed the cards earned, since `play` rejects a bonus card without a claim.
    return laid < game.bonusCardsEarned() && record.bonusCardsLeft > 0;
}

} // namespace

std::vector<std::string> objectionsTo(const sim::GameRecord& record) {
    Game game(record.setup.mode, static_cast<int>(record.seats.size()), *record.start);
    for (std::size_t index = 0; index < record.moves.size(); ++index) {
        try {
            game.play(record.moves[index]);
        } catch (const IllegalMove& error) {
            return {fmt::format("move {} ({}): {}", index, record.moves[index].card->id, error.what())};
        }
    }
    game.finish();

    std::vector<std::string> objections;
    for (std::size_t seat = 0; seat < record.seats.size(); ++seat) {
        const sim::SeatResult& real = record.seats[seat];
        if (agrees(real, game.seats()[seat])) continue;
        objections.push_back(fmt::format("seat {} has {} = {}, but on the grid {}", seat, real.score,
                                         describe(real), describe(game.seats()[seat])));
    }
    if (withheldBonusCard(record, game)) objections.emplace_back("a bonus card was earned and not drawn");
    return objections;
}

} // namespace support::grid
