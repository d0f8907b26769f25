#pragma once

#include "bots/advice/field_survey.h"

namespace Tessavon {

inline int ownFieldHunters() {
    return Base.GamerField[Base.gamerplay];
}

/// The seat allows itself one more hunter in the fields for each so many cards that leave the deck.
inline constexpr float cardsPerFieldHunter = 25;

/// Whether the game has gone far enough for the seat to think of another hunter in the fields.
bool ripeForFieldHunter(const Game& game);

/// A hunter in a field never comes home: set him only among much game, and more freely as the end nears.
class FieldHunter {
public:
    /// `field` holds no figure.
    FieldHunter(const Trial& trial, Colliders& field, const FieldSurvey& survey, float& score)
        : trial_(trial), field_(field), survey_(survey), score_(score) {}
    virtual ~FieldHunter() = default;

    /// May give the field a `comptestscore`, and adds to the trial's score.
    void weigh();

protected:
    /// With each so many cards drawn, the seat asks one point less of a field.
    virtual float patience() const;
    /// Fewer hunters than this may stand in the fields by now.
    virtual float quota() const;

    const Trial& trial_;

private:
    bool inStoneCircle() const { return survey_.stoneCircle != 0; }
    Areas neighbours() const;
    Herd expectedHerd(const Areas& neighbours) const;
    void expectFrom(const Herd& neighbour, Herd& expected) const;
    float promiseOf(const Herd& herd) const;
    bool worthHunter(float promise, const Herd& herd) const;
    bool worthLastHunter(float promise) const;
    float lossIfSnatched() const;

    Colliders& field_;
    const FieldSurvey& survey_;
    float& score_;
};

} // namespace Tessavon
