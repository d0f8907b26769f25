#pragma once

#include "bots/advice/area_advice.h"

namespace Tessavon {

/// A bonfire is reckoned at this many points, for the deer that it saves.
inline constexpr float bonfireValue = 4;

/// The animals of a field, in fractions where they are only hoped for.
struct Herd {
    float mammoths = 0;
    float rhinoceroses = 0;
    float deer = 0;
    float tigers = 0;
    float bonfires = 0;

    /// Empty for null.
    static Herd of(const Colliders* field);

    Herd& operator+=(const Herd& other);
    /// The deer that the tigers leave.
    float survivingDeer() const { return std::max(deer - (bonfires == 0 ? tigers : 0), 0.0F); }
    /// The points for the mammoths and rhinoceroses.
    float bigGamePoints() const;
};

float deerPoints(float deer);

/// What one field piece of the trial card brings to its field.
class FieldSurvey {
public:
    explicit FieldSurvey(const Colliders& field);

    /// The animals that no hunter had before: the piece's own, and those of unclaimed fields that it joins.
    Herd fresh;
    int littleTraps = 0;
    int bigTraps = 0;
    int camps = 0;
    /// What a stone circle on the piece promises; 0 without one.
    float stoneCircle = 0;

    /// What the piece's little trap catches; 0 without one.
    float littleTrapValue() const;
    /// The same, but tigers that outnumber the deer count against it: catching them does the field a favour.
    float littleTrapDamage() const;
    /// What the piece's big trap adds; 0 without one.
    float bigTrapValue() const;
    /// What the piece's own animals gain from big traps that stand near already.
    float nearbyBigTrapsValue() const;
    /// What the field's camps bring, or may still come to bring.
    float campValue() const;

private:
    void note(FeatureTag tag);
    Herd caughtByLittleTrap() const;

    const Colliders& field_;
    Herd own_;
};

} // namespace Tessavon
