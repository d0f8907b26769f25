/*
 * Takes stock of a field for the advisers. The constructor counts the features on the trial card's
 * own piece and then adds the herds of joined fields without figures, which gives `fresh`. The
 * trap and camp values are worked out from the field on demand, in points, so that `FieldAdvice`
 * and `FieldHunter` can weigh them against animals.
 */
#include "bots/advice/field_survey.h"

namespace Tessavon {
namespace {

// What a feature promises beyond the animals that are there already.
constexpr float littleTrapPromise = 1;
constexpr float bigTrapPromise = 3;
constexpr float stoneCirclePromise = 2;
constexpr float cardsPerStoneCirclePoint = 10;

/// A camp counts the block of three by three cards around it.
constexpr int fullCamp = 9;

template <class Select>
Herd herdAmong(const Colliders& field, Select select) {
    // The bonfires are left out, since the traps are asked only about animals.
    return {.mammoths = amount(select(field.Mammoth)),
            .rhinoceroses = amount(select(field.Rhinoceros)),
            .deer = amount(select(field.Deer)),
            .tigers = amount(select(field.Tiger))};
}

} // namespace

Herd Herd::of(const Colliders* field) {
    // A null field counts as an empty herd, so a swing that has only a gain or only a loss needs
    // no special case.
    if (!field) return {};
    return {amount(field->Mammoth), amount(field->Rhinoceros), amount(field->Deer), amount(field->Tiger),
            amount(field->Fire)};
}

Herd& Herd::operator+=(const Herd& other) {
    mammoths += other.mammoths;
    rhinoceroses += other.rhinoceroses;
    deer += other.deer;
    tigers += other.tigers;
    bonfires += other.bonfires;
    return *this;
}

float Herd::bigGamePoints() const {
    const AnimalValues values = AnimalValues::current();
    return static_cast<float>(values.mammoth) * mammoths +
           static_cast<float>(values.rhinoceros) * rhinoceroses;
}

float deerPoints(float deer) {
    return static_cast<float>(AnimalValues::current().deer) * deer;
}

FieldSurvey::FieldSurvey(const Colliders& field) : field_(field) {
    for (const Ref<Feature>& feature : field.AnimalsCollider)
        note(feature->tag);
    // The copy has to follow the loop, which fills `own_`, and precede the joins: `own_` keeps the
    // piece's animals alone, and the herds of joined fields go to `fresh` only.
    fresh = own_;
    for (const Ref<Colliders>& joined : field.collisiones)
        if (joined->gamer.empty()) fresh += Herd::of(joined.get());
}

void FieldSurvey::note(FeatureTag tag) {
    switch (tag) {
    case FeatureTag::Mammoth: ++own_.mammoths; break;
    case FeatureTag::Rhinoceros: ++own_.rhinoceroses; break;
    case FeatureTag::Deer: ++own_.deer; break;
    case FeatureTag::Tiger: ++own_.tigers; break;
    case FeatureTag::Notiger: ++own_.bonfires; break;
    case FeatureTag::LittleTrap: ++littleTraps; break;
    case FeatureTag::BigTrap: ++bigTraps; break;
    case FeatureTag::Camp: ++camps; break;
    case FeatureTag::Stonhang:
        // With 40 cards left a stone circle is worth 40 / 10 + 2 = 6. The fixed part keeps it
        // above 0 to the last card, and `FieldHunter` relies on that to tell whether there is one.
        stoneCircle += static_cast<float>(cardsLeft()) / cardsPerStoneCirclePoint + stoneCirclePromise;
        break;
    default: break;
    }
}

Herd FieldSurvey::caughtByLittleTrap() const {
    return herdAmong(field_, [&](const Features& animals) { return field_.CheckAnimalsTrap(animals); });
}

float FieldSurvey::littleTrapValue() const {
    // Without a little trap on the piece itself nothing is caught, even if the field holds
    // animals.
    if (littleTraps == 0) return 0;
    const Herd caught = caughtByLittleTrap();
    return littleTrapPromise * static_cast<float>(littleTraps) + caught.bigGamePoints() +
           deerPoints(caught.survivingDeer());
}

float FieldSurvey::littleTrapDamage() const {
    if (littleTraps == 0) return 0;
    const Herd caught = caughtByLittleTrap();
    // Tigers that outnumber the deer lower the damage: 3 tigers and 1 deer in the trap take off
    // the points of 2 deer.
    return littleTrapValue() - deerPoints(std::max(caught.tigers - caught.deer, 0.0F));
}

float FieldSurvey::bigTrapValue() const {
    if (bigTraps == 0) return 0;
    const Herd doubled =
        herdAmong(field_, [&](const Features& animals) { return field_.CheckAnimalsBigTrap(animals); });
    // The fixed promise comes once for each trap, while the animals are counted once, whatever the
    // number of traps.
    return bigTrapPromise * static_cast<float>(bigTraps) + doubled.bigGamePoints() +
           deerPoints(doubled.survivingDeer());
}

float FieldSurvey::nearbyBigTrapsValue() const {
    const auto nearby = std::ranges::count_if(field_.BigTrap, [&](const Ref<Feature>& trap) {
        // Nearness is measured from the field's own object on the trial card to each big trap of
        // the field.
        return isNear(field_.object().position(), trap->position());
    });
    // Each trap in range counts the piece's animals once more: 2 traps near a single deer give the
    // points of 2 deer. Tigers and joined herds are left out.
    return static_cast<float>(nearby) * (own_.bigGamePoints() + deerPoints(own_.deer));
}

float FieldSurvey::campValue() const {
    // With 40 cards left and 2 rivals, 40 / 4 = 10 cards are expected, which the full block cuts
    // to 9. The camp's present points count instead when they are higher.
    const int cardsToCome = cardsLeft() / (rivalCount() + 2);
    return std::max(field_.camp(), static_cast<float>(std::min(cardsToCome, fullCamp)));
}

} // namespace Tessavon
