#pragma once

#include "bots/trial.h"

namespace Tessavon {

/// The computer player of one seat. It lays an invisible copy of the drawn card on every cell in every
/// rotation that fits, lets the board join it, scores each such trial, and plays one of the best. The trials
/// are spread over fixed steps, so that no frame stalls. It acts only while its seat is the computer's.
class PlayerBot : public ComputerPlayer {
public:
    explicit PlayerBot(int seat) : playerNomber(seat) {}

    void GoComp() override;

protected:
    /// What a trial scores before anything is weighed.
    static constexpr float neutralScore = 500;

    // Each adds its judgement to the score of the trial; `i` is the index of an active piece of its kind.
    virtual void ForestFixUp(int i);
    virtual void RiverFixUp(int i);
    virtual void FieldFixUp(int i);
    void PackRiverFixUp(int i);
    virtual void DifficultClose();

    virtual Foresight foresight() const { return {}; }

    Trial trial() const;
    float& trialScore() const { return SelectFreeCell->scorecard[rotfreecell]; }
    /// The cells that may lie beside the trial card: those of the board, then those that it has opened.
    List<Ref<FreeCell>> cellsInPlay() const;

private:
    struct Placement {
        FreeCell* cell;
        int rotation;
    };

    void onCreate() override;
    void onFixedStep() override;
    void onFrame() override;
    /// Whether it is this seat's turn and the contacts have caught up with the last change.
    bool mayAct() const;
    static Game& game() { return *Base.Game; }

    // The search.
    void NewPosTestCard();
    void clearNotes(FreeCell& cell) const;
    void moveCardTo(FreeCell& cell);
    bool turnToRotationFrom(int first);
    void nextTrial();
    void EndComp();
    List<Placement> goodPlacements() const;

    // One trial.
    void judgeTrial();
    void CheckAddGamer();
    void CheckReturnGamer();
    void judgePiece(int i);
    void planFigure();

    // After the card is laid.
    void setPlannedFigure();
    void answerShaman();
    bool worthTakingBack(Colliders& area) const;

    int playerNomber;              ///< Its seat.
    List<Ref<FreeCell>> freecells; ///< As they were when the search began.
    int lenghtfreecell = 0;        ///< How many of them are left to try; the last of those is under trial.
    int rotfreecell = 0;           ///< The rotation under trial.
    Ref<Card> Newcard;
    Ref<FreeCell> SelectFreeCell; ///< The cell under the card, which keeps the scores and planned figures.
    bool returnGamer = false;     ///< See `Trial`.
    int addgamer = 0;
};

/// A second name for the same player. A seat carries one or the other.
class PlayerBotNew final : public PlayerBot {
public:
    using PlayerBot::PlayerBot;
};

} // namespace Tessavon
