/*
 * Turns an area into points and credits them to seats. Scoring picks the route: what Clossed
 * announces is paid by scoreFinished, anything else by scoreAtTheEnd. payMajority pays the leading
 * seats and closes the area for good through CreateScore, whereas payMover pays only the seat to
 * move and leaves the area open. The field methods take animals out of play or double them as they
 * count, so they must not be run as mere queries.
 */
#include "board/areas/colliders.h"
#include "board/turn_controller.h"
#include "state/base.h"

namespace Tessavon {
namespace {

constexpr int pointsPerForestPart = 2;
constexpr int pointsPerMushroom = 2;
constexpr int idolFactor = 2;
constexpr int boatPointsPerLake = 2;

void credit(int seat, AreaKind kind, int points) {
    Base.Score[seat] += points;
    // The column is the kind's value minus one, so a kind with value 0 must not be passed.
    Base.partScore[seat][static_cast<int>(kind) - 1] += points;
}

/// The first of the nearest; null if there is none.
Feature* nearestOf(const Features& features, Vec3 point) {
    const auto nearest = std::ranges::min_element(features, {}, [point](const Ref<Feature>& feature) {
        return BaseState::Distance(feature->position(), point);
    });
    return nearest == features.end() ? nullptr : nearest->get();
}

} // namespace

bool Colliders::Clossed() const {
    if (finalScoring) return false;
    // Forests and rivers need no open edge left and a figure still standing. Fields and huts look
    // only at the piece's own trap or boat, so one absorbed from an older card does not pay again.
    return closable() ? trigs.empty() && occupied() : ownTrapOrBoat() != nullptr;
}

// Call it during the game only where Clossed is true; otherwise the area gets its end-of-game
// value and is closed. CalculationPlayers has to run first because the payment reads
// IncreasePoints.
void Colliders::Scoring() {
    if (clossed) return;
    CalculationPlayers();
    if (Clossed())
        scoreFinished();
    else
        scoreAtTheEnd();
}

void Colliders::scoreFinished() {
    // A trap or a boat pays whoever laid it, and its area stays open.
    if (typecollider == AreaKind::Field) return payMover(springTrap());
    if (typecollider == AreaKind::Hut) return payMover(boatPointsPerLake * Lake.count());

    if (earnsBonusCard()) Base.AdditionalCard = true;
    for (int seat = 0; seat < seatCount; ++seat)
        Base.FreeGamer[seat] += NomberPlayer[seat];
    payMajority(typecollider == AreaKind::Forest ? forestPoints() : riverPoints());
}

void Colliders::scoreAtTheEnd() {
    switch (typecollider) {
    case AreaKind::Field: return payMajority(fieldPoints());
    case AreaKind::Hut: return payMajority(hutAreaPoints());
    // An unfinished forest or river pays 0, but still passes through CreateScore, so it is closed
    // and its figures are animated.
    default: return payMajority(0);
    }
}

void Colliders::payMajority(int points) {
    score = points;
    // Leaders do not share: two tied seats each receive the full points.
    for (int seat = 0; seat < seatCount; ++seat)
        if (IncreasePoints[seat]) credit(seat, typecollider, score);
    CreateScore();
}

// Needs an own trap or boat, which Clossed has established for fields and huts. The marker is kept
// in SpecialProperties so that ClossedGamer can fade it out later.
void Colliders::payMover(int points) {
    score = points;
    const Feature& scorer = *ownTrapOrBoat();
    Gamer& marker = Gamer::place(FigureKind::Hunter, Base.gamerplay, scorer.position());
    marker.object().setLocalScale(Vec3(1));
    marker.DestroyGamer(FigureAnimation::Mark);
    scorer.object().get<SpecialProperties>().gamer = marker;
    credit(Base.gamerplay, typecollider, score);
    TurnController::TextScore(score, marker.position());
}

void Colliders::CreateScore() {
    clossed = true;
    PerSeat<bool> shown;
    for (const Ref<Gamer>& figure : gamer) {
        if (figure->closeAnimal) continue;
        const int seat = figure->gamerplay;
        // The points appear once per winning seat, at its first figure, however many it has here.
        if (IncreasePoints[seat] && !std::exchange(shown[seat], true))
            TurnController::TextScore(score, figure->position());
        figure->DestroyGamer(IncreasePoints[seat] ? FigureAnimation::Win : FigureAnimation::Lose);
    }
}

// Five parts and three mushrooms, with one of each near a burning forest, give 2 * 4 + 2 * 2 = 12.
int Colliders::forestPoints() const {
    const int parts = CheckPol() - partsNear(FireForest);
    const int mushrooms = Mushroom.count() - countNear(Mushroom, FireForest);
    return pointsPerForestPart * parts + pointsPerMushroom * mushrooms;
}

bool Colliders::earnsBonusCard() const {
    // One crystal away from the burning forests is enough; with no crystals, 0 < 0 is false.
    return countNear(Crystal, FireForest) < Crystal.count();
}

// Four parts, two fish and an idol give 4 * 2 + 2 = 10. A second idol changes nothing, and fish
// are not doubled.
int Colliders::riverPoints() const {
    return CheckPol() * (Idol.empty() ? 1 : idolFactor) + Fish.count();
}

int Colliders::springTrap() {
    const Vec2 cell = cellOf(ownTrapOrBoat()->position());
    const int deer = RemuveLittleTrap(Deer, cell).count();
    const int tigers = RemuveLittleTrap(Tiger, cell).count();
    const int mammoths = RemuveLittleTrap(Mammoth, cell).count();
    const int rhinoceroses = RemuveLittleTrap(Rhinoceros, cell).count();
    return AnimalValues::current().of(mammoths, rhinoceroses, deer, tigers);
}

Features Colliders::RemuveLittleTrap(const Features& AnimalsRemuve, Vec2 pos) {
    // Filtering a copy leaves the area's own list to takeAnimal and keeps the loop below
    // independent of changes to it.
    Features caught = AnimalsRemuve;
    std::erase_if(caught,
                  [pos](const Ref<Feature>& animal) { return !CheckEnvironment(animal->position(), pos); });
    for (const Ref<Feature>& animal : caught)
        takeAnimal(*animal);
    return caught;
}

int Colliders::hutAreaPoints() const {
    // Three fish and four lakes are worth 3 without a bridge and 7 with one; further bridges add
    // nothing.
    return Fish.count() + (Bridge.empty() ? 0 : Lake.count());
}

int Colliders::fieldPoints() {
    // The hunt comes before the doubling, so that a deer already taken is not doubled.
    letTigersHunt();
    for (Features* herd : {&Deer, &Mammoth, &Rhinoceros})
        DoublingAnimals(*herd);
    return herdValue() + partsNear(Camp) + countNear(Most, Camp);
}

// A bonfire drives every tiger away. Without one, each takes the nearest deer and goes with it.
void Colliders::letTigersHunt() {
    for (const Ref<Feature>& tiger : Features(Tiger)) {
        if (Fire.empty()) {
            Feature* prey = nearestOf(Deer, tiger->position());
            // With no deer left the remaining tigers stay and are counted by herdValue: of three
            // tigers facing two deer, one remains.
            if (!prey) return;
            takeAnimal(*prey);
        }
        takeAnimal(*tiger);
    }
}

void Colliders::DoublingAnimals(Features& AnimalsDoubling) const {
    // Iterates over a copy because the loop appends to the list itself. Three deer, two of them
    // near big traps, become five entries; a second run would double again.
    for (const Ref<Feature>& animal : Features(AnimalsDoubling))
        if (isNearAny(animal->position(), BigTrap)) AnimalsDoubling.push_back(animal);
}

int Colliders::herdValue() const {
    const int tigers = Fire.empty() ? Tiger.count() : 0;
    return AnimalValues::current().of(Mammoth.count(), Rhinoceros.count(), Deer.count(), tigers);
}

} // namespace Tessavon
