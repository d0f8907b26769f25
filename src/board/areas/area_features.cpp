/*
 * Keeps the features of an area in two views, one list of all and one for each tag, and values the
 * animals. A table of member pointers leads from a tag to its list, so the methods need no switch.
 * Adding and taking go through both views to keep them in step.
 */
#include "board/areas/area_features.h"

#include "board/grid.h"
#include "board/turn.h"
#include "state/base.h"

namespace Tessavon {
namespace {

/// In the order of `FeatureTag`.
constexpr Array<Features AreaFeatures::*, featureTagCount> listsByTag{
    &AreaFeatures::Crystal,    &AreaFeatures::Fish,
    &AreaFeatures::Deer,       &AreaFeatures::Tiger,
    &AreaFeatures::Fire,       &AreaFeatures::Mammoth,
    &AreaFeatures::Mushroom,   &AreaFeatures::Stonehenge,
    &AreaFeatures::LittleTrap, &AreaFeatures::BigTrap,
    &AreaFeatures::Bridge,     &AreaFeatures::Lake,
    &AreaFeatures::Boat,       &AreaFeatures::Shaman,
    &AreaFeatures::Rhinoceros, &AreaFeatures::AdditionalGamer,
    &AreaFeatures::Idol,       &AreaFeatures::FireForest,
    &AreaFeatures::Camp,       &AreaFeatures::Most};

// The tag's number is the index, so a new tag needs an entry at the same place in `listsByTag`.
Features AreaFeatures::*listOf(FeatureTag tag) {
    return listsByTag[static_cast<int>(tag)];
}

// Compares places, since places are what `Base.CloseAnimal` holds.
bool takenBeforeSaving(const Feature& animal) {
    return std::ranges::any_of(Base.CloseAnimal,
                               [&](Vec3 place) { return engine::samePosition(place, animal.position()); });
}

} // namespace

const Features& AreaFeatures::featuresOf(FeatureTag tag) const {
    return this->*listOf(tag);
}

// Fills the list by kind only, without a test for duplicates; `addFeatures` handles both views.
void AreaFeatures::AddAnimal(const Ref<Feature>& animal) {
    (this->*listOf(animal->tag)).push_back(animal);
}

void AreaFeatures::ResetAnimals() {
    for (const auto list : listsByTag)
        (this->*list).clear();
}

void AreaFeatures::LoadAnimals() {
    ResetAnimals();
    // `animals` is emptied as it is passed on. Otherwise `addFeatures`, finding the lists by kind
    // empty, would append every feature a second time.
    addFeatures(std::exchange(animals, {}));
    // Walks over a copy, because `takeAnimal` removes from `animals`.
    for (const Ref<Feature>& animal : Features(animals))
        if (takenBeforeSaving(*animal)) takeAnimal(*animal);
}

void AreaFeatures::addFeatures(const Features& features) {
    // The list by kind decides whether a feature is new; only then does it enter `animals`.
    for (const Ref<Feature>& feature : features)
        if ((this->*listOf(feature->tag)).addOnce(feature)) animals.push_back(feature);
}

void AreaFeatures::takeAnimal(Feature& animal) {
    animal.markTaken();
    animals.remove(&animal);
    (this->*listOf(animal.tag)).remove(&animal);
}

bool isNearAny(Vec2 point, const Features& features) {
    return std::ranges::any_of(
        features, [point](const Ref<Feature>& feature) { return isNear(point, feature->position()); });
}

// A thing near several centres counts once, and without centres the result is 0.
int countNear(const Features& things, const Features& centres) {
    const auto near = [&](const Ref<Feature>& thing) { return isNearAny(thing->position(), centres); };
    return static_cast<int>(std::ranges::count_if(things, near));
}

AnimalValues AnimalValues::current() {
    const auto& values = secondDeckAlone() ? BaseState::an1 : BaseState::an0;
    return {values[0], values[1], values[2]};
}

int AnimalValues::of(int mammoths, int rhinoceroses, int deerCount, int tigers) const {
    // Surplus tigers never take points away: 3 deer and 1 tiger leave 2 deer, while 2 deer and 3
    // tigers leave 0 and not -1.
    return mammoths * mammoth + rhinoceroses * rhinoceros + std::max(deerCount - tigers, 0) * deer;
}

} // namespace Tessavon
