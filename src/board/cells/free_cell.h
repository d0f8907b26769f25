#pragma once

#include "board/cells/trigger.h"
#include "board/grid.h"
#include "board/tap.h"
#include "engine/sprite_renderer.h"
#include "state/pooled_piece.h"

namespace Tessavon {

/// An empty position beside the placed cards. It shows itself and takes a tap when the drawn card fits.
///
/// The cells that appear around a card being laid are provisional: they give its areas their open edges,
/// and go again when the cell under the card is shown.
class FreeCell final : public Component, public PooledPiece {
public:
    static constexpr int notCounted = -1;

    /// Fills an object for the pool.
    static void build(Object& object);
    /// A provisional cell from the pool: placed, named, and blocked if it is off a limited table.
    static FreeCell& take(Vec3 position);
    /// Such as "FreeCell(-1,0)".
    static std::string nameAt(Vec3 position);
    /// The shown cell at that position, or null.
    static FreeCell* find(Vec3 position);
    /// All shown cells, in an order that depends only on the course of the game.
    static List<Ref<FreeCell>> all();

    Array<Ref<Trigger>, sideCount> trig;
    Sides trigs;                              ///< What the markers read at the last fit test.
    Rotations rot;                            ///< In which the drawn card fits.
    bool comformity = false;                  ///< The drawn card fits.
    bool NowCreate = true;                    ///< It is provisional.
    Array<Ref<FreeCell>, sideCount> freecell; ///< The provisional cells that it has made, by side.
    SideFlags checkBug; ///< Where the board's self-check has found a card or a free cell beside it.

    // The computer player's notes.
    Array<float, rotationCount> scorecard;
    Array<List<bool>, rotationCount> selectgamer; ///< By rotation and piece: where it would set a figure.
    int countnocard = notCounted;                 ///< How many cards of the deck fit; kept for one turn.

    Vec3 position() const { return object().position(); }
    /// What the placed cards show to each side.
    Sides sides() const;

    /// The fit test, which sets `rot`, `comformity` and the cell's look. Only a card to be laid can fit.
    void ResetFreeCell();
    /// The fit test at any stage. It sets `rot` and leaves the look alone.
    bool CheckComformity();
    /// Whether this is the cell that the tutorial asks for.
    bool CheckHelp() const;

    /// Makes provisional cells on the sides that have neither a card nor an established cell.
    void NewFreeCell();
    /// Blocks the cell if it lies off a limited table.
    void SetTableSize();
    /// Establishes the cell.
    void FalseCreate();
    void SetNowGreate(bool provisional) { NowCreate = provisional; }
    void ResetCheckBug() { checkBug = {}; }
    /// The cells that it has made stay on the board.
    void Remuve() override;

private:
    static constexpr int plentyOfCards = 100;

    void onEnable() override;
    void onFrame() override;
    void onClick();
    bool drawnCardFits();
    void GetAlpha();
    void markIfDead();
    void showAsDead(bool dead);
    void paint();

    float sizeX = 0; ///< The opacity that it fades to.
    float sizeXnow = 0;
    /// 0 when no card left in the deck fits; counted only with `RuleOption::MarkDeadCells`.
    int countcards = plentyOfCards;
    bool dead_ = false;
    Tap click_;
    Ref<engine::SpriteRenderer> square_;
    Ref<engine::SpriteRenderer> sign_;
};

} // namespace Tessavon
