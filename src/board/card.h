#pragma once

#include "board/areas/colliders.h"
#include "board/deck_card.h"
#include "board/tap.h"

namespace Tessavon {

/// A card on the table: the one being laid, which follows the player's taps, or one that is placed.
class Card final : public Component {
public:
    static constexpr int noFigure = -1;

    /// A new copy at the origin, unturned and being laid. It is named as `original` with "(Clone)" added.
    static Card& create(const DeckCard& original);

    explicit Card(const DeckCard& original);

    const CardTemplate* face;
    Sides trig; ///< Of the unturned card.
    /// The area pieces in the template's order. One that a later piece has absorbed for good is absent.
    List<Ref<Colliders>> ConstantCollider;
    List<Ref<SpriteColl>> SpriteColliders;
    List<Ref<Feature>> features;
    List<Ref<Gamer>> selectgamer; ///< For each piece, the figure offered on it, if any.
    int nombergamer = noFigure;   ///< The piece whose figure is chosen.
    Ref<Object> IconRotation;
    int r = 0;            ///< Counter-clockwise quarter turns; set it with `turnTo`.
    int rLenght = 0;      ///< In how many ways a person may turn it on this cell.
    Rotations rot;        ///< Shared with the cell it lies on.
    bool settings = true; ///< It is being laid.
    SideFlags checkBug;   ///< Where the board's self-check has found a card or a free cell beside it.

    Vec3 position() const { return object().position(); }
    /// The sides as the card lies.
    Sides sides() const { return turned(trig, r); }
    bool has(FeatureTag tag) const;
    /// The pieces that stand for an area now: neither absorbed for good nor for the moment.
    List<Ref<Colliders>> areas() const;

    /// Turns the card; its pictures stay upright.
    void turnTo(int quarterTurns);
    /// Makes all its pictures white with that opacity.
    void setOpacity(float opacity);
    /// Undoes the joins of every piece. The contacts of the next fixed step make them anew.
    void resetPieces();
    /// Lets the hidden paths of its areas take part in contacts again.
    void showAllPaths();
    /// Counts every piece as placed and ends the laying, for a card that no player lays.
    void markPlaced();

    /// Starts afresh on a cell, in the first rotation that `rot` allows.
    void RotStartSet();
    /// Turns on to the next rotation that `rot` allows.
    void Rot();
    /// Merges the pieces on layer `lay` that touch, each into the first of them.
    void AddCollider(int lay);

    /// Offers a figure on every piece that can take one of the seat to move.
    void SelectCard();
    /// Chooses the offered figure nearest to `pos`, or none when all are far, and settles the supply.
    void setGamer(Vec3 pos);
    /// Withdraws all offered figures and refunds a chosen one.
    void NoSelectGamer();
    /// Makes the joins final and leaves the chosen figure in its area.
    void SelectGamer();

    /// Links a free cell's marker to the piece that touches it, and tells whether one does.
    bool CheckFreeCell(Trigger& freeTrig);
    void ResetCheckBug() { checkBug = {}; }
    /// Lets all its pictures copy their artwork, and logs those that have none.
    void FindSprite();

private:
    void onEnable() override;
    void onDisable() override { updates_.reset(); }

    void build(const DeckCard& original);
    void addPicture(const PictureTemplate& picture, const std::string& namePrefix);
    void addPiece(const PieceTemplate& piece);

    void UpdateCard();
    void onClick();
    void placeStrayPieces();
    void resetPiecesOrReport();
    int nearestOffer(Vec3 pos) const;

    Ref<engine::SpriteRenderer> shadow_;
    Ref<engine::SpriteRenderer>
        edge_; ///< A faint line, by which the cards of a seamless landscape are counted.
    Tap click_;
    engine::Subscription updates_;
};

} // namespace Tessavon
