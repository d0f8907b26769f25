#pragma once

#include "board/areas/area_features.h"
#include "board/cells/trigger.h"
#include "board/figures/gamer.h"
#include "board/grid.h"
#include "state/seats.h"

namespace Tessavon {

/// How the seat to move stands in an area.
enum class Majority { Others = 0, Shared = 1, Own = 2, Nobody = 3 };

/// An area piece: one card's part of a forest, river, field or hut area.
///
/// A piece of the card being laid absorbs every placed piece of its kind that it touches, and from then on
/// stands for the whole area. Until the move is committed the absorbed pieces are only switched off, so
/// that the join can be undone.
class Colliders final : public Component, public engine::ContactListener, public AreaFeatures {
public:
    /// Makes an object below `card` with one path, and without features and pictures.
    static Colliders& create(Object& card, const PieceTemplate& original);

    explicit Colliders(const PieceTemplate& original);

    // The piece as printed on its card.
    const AreaKind typecollider;
    const FigureKind typegamer;
    Ref<Object> posGamer; ///< Where a figure stands; absent if none can.
    Features AnimalsCollider;
    Pictures SpriteCollider;

    // The area that it stands for.
    bool selectioncollider = false;   ///< It is placed: its card's move is committed.
    List<Ref<Gamer>> gamer;           ///< The figures, with those that were taken back.
    List<Ref<Colliders>> collisiones; ///< What it has absorbed in this placement.
    List<Ref<Trigger>> trigs;         ///< The open edges: the markers of free cells that touch it.
    Pictures spritecollider;
    Ref<engine::PolygonCollider> polOriginal; ///< One path for each card part that needs contacts.
    Ref<engine::PolygonCollider> polHidden;   ///< The other paths; never enabled.

    // Its scoring.
    PerSeat<int> NomberPlayer;    ///< Each seat's weight in the majority.
    PerSeat<bool> IncreasePoints; ///< The seats that hold the majority.
    bool calculation = false;     ///< Those two are up to date.
    int score = 0;
    bool clossed = false; ///< It has been scored for good.
    bool finalScoring = false;
    float comptestscore = 0; ///< What a figure here is worth to the computer player in this trial.

    /// Whether it scores when its last open edge closes, as forests and rivers do.
    bool closable() const { return typecollider == AreaKind::Forest || typecollider == AreaKind::River; }
    /// Whether a figure stands in it that has not been taken back.
    bool occupied() const;
    /// The first of the piece's own features with that tag, or null.
    Feature* ownFeature(FeatureTag tag) const;
    /// The little trap or the boat on the piece itself, or null.
    Feature* ownTrapOrBoat() const;
    /// The active paths, then the hidden ones, in the piece's own frame.
    List<engine::Outline> allPaths() const;
    /// The box around the area on the board.
    engine::Rect bounds() const;

    // Joining.

    /// Absorbs a placed piece; any other is left alone.
    void AddCollider(Colliders& collision);
    /// Absorbs another piece of the card being laid, and all that it had absorbed.
    void absorbSibling(Colliders& sibling);
    /// Undoes the joins of this placement.
    void ResetConstantCollider();
    /// Makes them final and the piece a placed one.
    void commit();
    /// Records that a free cell's marker touches the area.
    void addOpenEdge(Trigger& marker);
    /// Makes every path active again.
    void ResetPolygon();

    // Majority and scoring.

    /// Brings `NomberPlayer` and `IncreasePoints` up to date, unless `calculation` says that they are.
    void CalculationPlayers();
    /// Whether the card just laid makes it score: it is complete and occupied, or got a trap or a boat.
    bool Clossed() const;
    /// Pays out what `Clossed` announced, or else what the area is worth at the end of the game.
    void Scoring();
    /// Whether the area has been scored for good with that seat among the winners.
    bool CheckGamer(int gamernomber);

    /// Shows a seat's figures again: in full where it won, dimmed elsewhere.
    void OpenGamer(int gamernomber);
    /// Fades out the figures and the markers on traps and boats.
    void ClossedGamer();
    /// Fades out the figures of an area that was never completed.
    void DestroyGamer();
    /// The little traps and boats that have scored.
    List<Ref<SpecialProperties>> scoredTrapsAndBoats() const;

    // What the computer players ask.

    /// The number of card parts.
    int CheckPol() const { return polOriginal->pathCount() + polHidden->pathCount(); }
    /// A rough value of a field's animals, in which each bonfire counts too.
    int CheckAnimals() const;
    Majority BusyCollider();
    /// By how much the seat to move trails the leaders.
    int CheckMaxGamer();
    /// How many card parts and mushrooms are near a burning forest.
    float fireForest() const;
    /// Whether the piece's own part is.
    bool checkFireForest() const;
    /// How many card parts and footbridges are near a camp.
    float camp() const;
    /// Whether the piece's own part is.
    bool checkCamp() const;
    /// The centre of a path of this piece, on the board.
    Vec2 MidpointPath(const engine::Outline& Element) const;

    /// Those of `things` that are near the piece's own little trap or, if it has none, near `fallback`.
    template <class T>
    List<Ref<T>> CheckAnimalsTrap(const List<Ref<T>>& things, const Feature* fallback = nullptr) const {
        return nearTrap(things, trapOf(FeatureTag::LittleTrap, fallback));
    }
    /// The same for a big trap.
    template <class T>
    List<Ref<T>> CheckAnimalsBigTrap(const List<Ref<T>>& things, const Feature* fallback = nullptr) const {
        return nearTrap(things, trapOf(FeatureTag::BigTrap, fallback));
    }

private:
    void onEnable() override;
    void onDisable() override { updates_.reset(); }
    void onContactBegin(engine::Collider& other) override;
    void onContactStay(engine::Collider& other) override;
    void onContactEnd(Ref<Object> other) override;

    void meet(Colliders& other, bool lasting);
    void repairMissedJoin(Colliders& other);
    void absorbOwnPartOf(Colliders& sibling);
    void takeOver(Colliders& other, const Features& features, const Pictures& pictures);
    void keepOwnPathOnly();
    void releaseAbsorbed();

    void UpdateCollider();
    void CheckTrig();
    void SimplifyPolygon();
    bool bordersFreeCell(const engine::Outline& path) const;

    int weightOf(const Gamer& figure) const;
    void scoreFinished();
    void scoreAtTheEnd();
    void payMajority(int points);
    void payMover(int points);
    void CreateScore();
    int forestPoints() const;
    bool earnsBonusCard() const;
    int riverPoints() const;
    int springTrap();
    Features RemuveLittleTrap(const Features& AnimalsRemuve, Vec2 pos);
    int hutAreaPoints() const;
    int fieldPoints();
    void letTigersHunt();
    void DoublingAnimals(Features& AnimalsDoubling) const;
    int herdValue() const;

    int partsNear(const Features& centres) const;
    const Feature* trapOf(FeatureTag tag, const Feature* fallback) const;

    template <class T>
    static List<Ref<T>> nearTrap(const List<Ref<T>>& things, const Feature* trap) {
        List<Ref<T>> found;
        for (const Ref<T>& thing : things)
            if (trap && thing && isNear(thing->position(), trap->position())) found.push_back(thing);
        return found;
    }

    engine::Outline ownPath_;
    int collis = -1;              ///< The last entry of `collisiones` that a join has made.
    bool simplifyPolygon = false; ///< The paths have been split into active and hidden ones.
    engine::Subscription updates_;
};

} // namespace Tessavon
