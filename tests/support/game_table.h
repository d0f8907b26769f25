#pragma once

#include "flow/game.h"
#include "support/game_driver.h"

namespace support {

struct TableSetup {
    /// Cards in the notation of docs/cards.md, without role and id. With a start card given, these are the
    /// whole deck and are drawn in order; otherwise the game's own cards are drawn at random.
    std::string start;
    std::vector<std::string> general;
    std::vector<std::string> bonus;

    int players = 2;
    Tessavon::DeckMode::Index mode = Tessavon::DeckMode::BaseDeck;
    std::vector<Tessavon::Addition::Index> additions;
    std::vector<Tessavon::RuleOption::Index> options;
};

/// A person's whole move with the drawn card.
struct Placement {
    engine::Vec2 cell;
    int figure = Tessavon::Card::noFigure; ///< The piece that gets one.
    int rotation = 0;
    std::optional<engine::Vec2> takeBack; ///< Where the figure stands that a Shaman takes back.
};

/// The real "Game" scene with people in all seats, who play by taps. Seat 0 begins.
class GameTable : public GameDriver {
public:
    /// Returns when the first card is to be laid.
    explicit GameTable(const TableSetup& setup = {}, DriverOptions options = {});
    /// Sets nothing up, for a test that finds its own way to a game.
    explicit GameTable(std::nullopt_t) {}

    static Tessavon::Game& game() { return *Tessavon::Base.Game; }
    static bool over() { return Tessavon::Base.Stages == Tessavon::Stage::Results; }
    /// The lines of the diagnostic log that are not about pauses.
    static std::vector<std::string> repairs();
    /// The area of a piece of the `index`th placed card, if no later card has absorbed it.
    static Tessavon::Colliders& area(int index, int piece);

    /// Brings a point to the middle of the view, clear of the interface, and taps it.
    void tapBoard(engine::Vec2 point);

    /// Zooms out until all placed cards are seen.
    static void viewWholeBoard();

    // The steps of a move. Each throws if the game does not follow.
    void drop(engine::Vec2 cell, int rotation = 0);
    /// Chooses a cell that tends to keep the board compact.
    void dropAnywhere(engine::Random& random);
    /// Returns at the take-back or the figure step.
    void confirmCard();
    void tapSpot(int piece);
    /// Confirms the take-back or the figure.
    void confirm();
    /// Goes back from either to laying the card.
    void cancel();
    /// Runs until a person is to lay a card that fits somewhere, or the results are shown.
    void awaitTurn();

    /// All those steps.
    void play(const Placement& move);
    /// Plays some legal move, often with a figure.
    void playAnyMove(engine::Random& random);
    void playToResults(engine::Random& random);

private:
    void awaitStage(Tessavon::Stage stage);
    /// Waits for a button of the move to slide in, and taps it.
    void tapAction(std::string_view button);
};

} // namespace support
