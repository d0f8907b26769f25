#pragma once

#include "board/areas/feature.h"

namespace Tessavon {

/// The features that count in an area, all together and by kind.
struct AreaFeatures {
    Features animals; ///< All of them, animals or not.

    Features Mammoth, Rhinoceros, Deer, Tiger, Stonehenge, LittleTrap, BigTrap, Camp, Most, Shaman;
    Features Fire; ///< Bonfires, tagged "Notiger".
    Features Mushroom, Crystal, FireForest, AdditionalGamer;
    Features Fish, Idol, Lake, Boat, Bridge;

    const Features& featuresOf(FeatureTag tag) const;

    /// Sorts a feature into the list of its kind.
    void AddAnimal(const Ref<Feature>& animal);
    /// Empties the lists by kind.
    void ResetAnimals();
    /// Sorts `animals` anew on a restored board, and takes those that `Base.CloseAnimal` lists.
    void LoadAnimals();

    /// Adds those of `features` that the area lacks.
    void addFeatures(const Features& features);
    /// Marks an animal as taken; it no longer counts.
    void takeAnimal(Feature& animal);
};

/// Whether `point` is near one of `features`.
bool isNearAny(Vec2 point, const Features& features);
/// How many of `things` are near one of `centres`.
int countNear(const Features& things, const Features& centres);

/// What the animals of a field are worth in the deck mode being played.
struct AnimalValues {
    int mammoth;
    int rhinoceros;
    int deer;

    static AnimalValues current();

    /// Each tiger cancels a deer.
    int of(int mammoths, int rhinoceroses, int deerCount, int tigers) const;
};

} // namespace Tessavon
