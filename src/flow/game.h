#pragma once

#include "board/cells/free_cell.h"
#include "board/figures/remuve_gamers.h"
#include "board/turn_controller.h"
#include "flow/collaborators.h"
#include "flow/results_view.h"
#include "flow/scoring_queue.h"
#include "state/base.h"

#include <deque>

namespace Tessavon {

namespace records {
struct Cards;
} // namespace records

/// The turn controller of the "Game" scene: a machine on `Base.Stages` that takes one step in each frame.
/// It builds the deck when it comes alive, and deals or restores the game in its first frame.
class Game final : public TurnController {
public:
    using Templates = List<const CardTemplate*>;

    /// Where the frame of a last card waits while there is none.
    static constexpr Vec3 outOfSight{-100, -100, 0};

    // Set by the scene. A game on one device also runs with the panels, hints and the room absent.
    Ref<Object> Pause, Results, TextSelectPlayer;
    Ref<Object> NativePause, NativeResults, NativePlayer;
    PerSeat<Ref<Object>> player; ///< Each carries its seat's `SeatPanel` and `ComputerPlayer`s.
    PerSeat<Ref<Object>> LastCardGamer, LastBonusCardGamer; ///< Frame the last cards that each seat laid.
    Ref<Object> TriggerTest; ///< Where the probe card lies, ringed by side markers.
    Ref<OnlineRoom> room;
    int duplicate = 1; ///< How many copies of each card the deck has.

    // The deck and the board.
    /// The general cards, then from `totalCard` on the bonus cards. The cards left in a section stand at
    /// its start; the other slots are null.
    List<const DeckCard*> card;
    int totalCard = 0; ///< As the deck was built; `Base` counts what is left.
    int totalBonusCard = 0;
    List<Ref<Card>> SellectCard;        ///< The placed cards in order, the start card first.
    List<int> sellectnombercard;        ///< The deck index that each of them was drawn from.
    List<NomberSetCard> nomberSetCards; ///< Stays empty; `setCards` tells which card each move drew.
    Ref<Card> NewCardTest;              ///< The probe: a copy of the drawn card, unturned and on its own.
    int selcard = 0;                    ///< Cards laid.
    int destroyCard = 0;                ///< Discards recorded.
    bool destroycardnofreecell = false; ///< The card drawn before this one fitted nowhere.

    List<Ref<RemuveGamers>> remuveGamers; ///< The markers of a Shaman's take-back.
    SharedArray<bool, seatCount> comps;   ///< The computer flags of this game's seats.
    bool lookMap = false;                 ///< The finished board may be viewed without an ad.

    const DeckCard& drawnCard() const;
    bool bonusCardDrawn() const { return Base.SelectCard >= totalCard; }
    /// Whether the game is saved and rated, which the short tutorial is not.
    bool counts() const;
    /// The index in `setCards` of the move to come.
    int nextMoveIndex() const { return selcard + destroyCard; }

    // Drawing.

    /// Makes the deck card at `index` the drawn card. The probe is left as it is.
    void draw(int index);
    /// Replaces the probe by a copy of the drawn card, or by nothing when the deck is used up.
    void NewCardsTest();
    /// The index of the card of that name that is still in the deck.
    std::optional<int> findInDeck(const std::string& name) const;
    /// Whether the card at `index` could have been drawn in place of the drawn one.
    bool mayBeDrawn(int index) const;
    void removeFromDeck(int index);

    // A move. An operation that does not suit the stage does nothing.

    void NewCard(float x, float y, const Rotations& rot, FreeCell& cell) override;
    /// Hides `cell` under the card being laid and shows the one before it again.
    void chooseCell(FreeCell& cell);
    /// Frames `position` as the place of the last card of the seat to move.
    void markLastCard(Vec3 position);
    /// Confirms the place of `Newcard`.
    void SelectCard();
    /// Picks the take-back marker nearest to a point, or drops it if it was picked.
    void setGamer(Vec3 point);
    /// Confirms the take-back, or the figure and with it the move.
    void SelectGamer();
    /// Goes back from either of those to laying the card.
    void NoSelectGamer();

    /// On the finished board, shows a seat's areas, or stops showing them.
    void LookPlayer(int seat);

    // The moves of other devices.

    /// Appends the move that the list lacks next and undoes whatever this device has begun in its place.
    /// It drops a move that it has refused before, and any while a move of its own is being recorded.
    void receiveMove(const SetCard& move);
    /// Whether the list ends where an illegal move was struck off it.
    bool nextMoveWasRefused() const { return !refused_.empty() && refusedAt_ == setCards.count(); }

    // Pausing.

    /// On one device, a pause also rolls the step back and saves the game, and the turn then starts anew.
    /// The results and the tutorial cannot be paused.
    void PauseGame(bool pause);
    /// Undoes a move that is not committed, and finishes one that is, scoring included.
    void AnimPause();

    // Saving. Only a board with no step in progress can be saved.

    /// Writes the table as it stands.
    void SaveGame();
    /// Lays out the saved table on the start card, if the saved game fits this deck and these seats.
    /// Otherwise it is logged, the table is left as it is, and this gives false.
    bool LoadGame();
    /// Gives the areas of a restored table their features, which its first turn waits for.
    void LoadAnimal();

    /// Shows the pieces of placed cards that were left hidden, and reports each with `caller`.
    void CheckActiv(std::string_view caller);
    /// After `CheckActiv`, makes the free cells agree with the placed cards, and reports each repair.
    void CheckFreeCell();
    // Two more repairs, which no stage asks for. Both need a board with no card being laid.
    /// Sets the side markers of all free cells from the sides of the cards, whatever the contacts say.
    void recomputeSideMarkers();
    /// Joins the areas of one kind that touch and are still apart, and reports each.
    void joinTouchingAreas();
    /// Widens the box around the placed cards.
    static void SelMinMax(const Card& placed);

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onFixedStep() override { ++Base.io; }
    void onBackground(bool inBackground) override;

    // game_setup.cpp
    void setUpTutorial();
    void buildDeck();
    void loseRandomCards();
    void AddCardsGeneral(const Templates& templates) { totalCard += addToDeck(templates); }
    void AddCardsBonuses(const Templates& templates) { totalBonusCard += addToDeck(templates); }
    int addToDeck(const Templates& templates);
    void layStartCard();
    void SettingAnim();
    void ResetSettingAnim();

    // game_start.cpp
    void dealNewGame();
    bool continueSavedGame();
    void colourLastCardMarkers();
    void arrangePanels();

    // saved_game.cpp
    /// Takes the saved cards from the deck, and throws if it lacks one.
    List<const DeckCard*> takeSavedCards(const records::Cards& saved, bool report);
    void restore(const records::Cards& saved);
    Card& RestoreCard(const DeckCard& laid);
    void drawSavedCard(int index);
    /// Goes on with the moves saved with the game, when they are those of the cards on the table.
    void takeSavedMoves();

    // game_stages.cpp
    void runStage();
    void startTurn();
    void awaitCard();
    void startComputer();
    void handOver();
    void replaceCard();
    void checkCard();
    void awaitTakeBack();
    void awaitFigure();
    void recordMove();
    void queueMove();
    void scoreAreas();
    void startFinalScoring();

    // game_results.cpp
    void openResults();
    void showResults();
    SeatPanel* panelOf(int seat) const;
    std::optional<int> seatLookedAt() const;

    // game_draw.cpp
    void NextCard();
    void NewCards();
    bool NewCards(bool bonus);
    void drawForNextSeat();
    void giveUpCard();
    void discard();
    void TypeCards();
    void removeFromClass(const DeckCard& laid);
    List<TypeCard>::iterator classOf(const DeckCard& member);

    // game_move.cpp
    void putDrawnCardAt(Vec3 position);
    void unmarkLastCard();
    void offerFigures();
    void commitMove();
    void useUpChosenCell();
    void NextStepOnline();

    // game_take_back.cpp
    void RemuveGamer();
    void onClick();
    void confirmTakeBack();
    void commitTakeBack();
    void cancelTakeBack();

    // game_replay.cpp
    bool moveWaiting() const { return Base.online && setCards.count() > nextMoveIndex(); }
    void yieldToWaitingMove();
    void replayCard();
    void replayDiscard();
    void NewCard(const SetCard& move);
    void replayTakeBack();
    void replayFigure();
    void refuseMove(std::string_view fault);
    void paceTurn();
    void paceFigureStep();
    void hurry();

    // game_pause.cpp
    void beginPause();
    void endPause();
    void showPausePanel(bool shown);
    void restartTurn();
    void finishStep();
    void finishScoring();
    void withdrawCard();
    void showInterstitialIfDue() const;

    bool savedDeckLost_ = false; ///< The deck of the saved game could not be built again.
    /// The pause was made by leaving for the background, so returning ends it. A pause made by the player
    /// outlasts the trip.
    bool pausedByBackground_ = false;
    std::deque<DeckCard> allCards_;        ///< What `card` points to.
    bool comp = false;                     ///< The computer is to move and has not been started.
    bool additionalGamer = false;          ///< The card being laid has granted an extra hunter.
    std::optional<Vec3> remuveGamerOnline; ///< Where the figure stood that this move took back.
    /// Where the mover's two last-card frames were, until the move is committed.
    std::optional<std::pair<Vec3, Vec3>> framesBeforeMove_;
    Tap click_;
    SetCard setCard;        ///< The move being replayed.
    List<SetCard> refused_; ///< The illegal moves that came for the index `refusedAt_`.
    int refusedAt_ = 0;
    int drawnBeforeReplay_ = 0; ///< The deck index that an illegal move leaves drawn.
    ScoringQueue scoring_;
    ResultsView resultsView_;
    float timeanimationMax = 0;          ///< Seconds that the scoring of one area takes.
    int AdsFrequencyInGame = 0;          ///< Seconds between two ads.
    int AdsFrequencyCountCardInGame = 0; ///< Cards between two chances of one.
};

} // namespace Tessavon
