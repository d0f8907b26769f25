/*
 * Answers questions about an area's features and card parts without changing the area, so a
 * computer player can ask them repeatedly during a trial. Some answers cover the whole joined
 * area, others only the piece's own part through ownPath_ and AnimalsCollider.
 */
#include "board/areas/colliders.h"

namespace Tessavon {
namespace {

constexpr int bonfireValue = 4;

} // namespace

Feature* Colliders::ownFeature(FeatureTag tag) const {
    for (const Ref<Feature>& feature : AnimalsCollider)
        if (feature->tag == tag) return feature.get();
    return nullptr;
}

Feature* Colliders::ownTrapOrBoat() const {
    Feature* trap = ownFeature(FeatureTag::LittleTrap);
    return trap ? trap : ownFeature(FeatureTag::Boat);
}

// The fallback counts only if the area holds some feature with that tag. A null result makes
// nearTrap return an empty list.
const Feature* Colliders::trapOf(FeatureTag tag, const Feature* fallback) const {
    if (featuresOf(tag).empty()) return nullptr;
    const Feature* own = ownFeature(tag);
    return own ? own : fallback;
}

// Hidden paths are card parts too, so both colliders are counted. A part near two centres still
// counts once.
int Colliders::partsNear(const Features& centres) const {
    if (centres.empty()) return 0;
    const auto near = [&](const engine::Outline& path) { return isNearAny(MidpointPath(path), centres); };
    return static_cast<int>(std::ranges::count_if(polOriginal->paths(), near) +
                            std::ranges::count_if(polHidden->paths(), near));
}

int Colliders::CheckAnimals() const {
    // Two bonfires add 8, while herdValue already leaves out the tigers once there is a bonfire.
    return herdValue() + bonfireValue * Fire.count();
}

float Colliders::fireForest() const {
    return static_cast<float>(partsNear(FireForest) + countNear(Mushroom, FireForest));
}

bool Colliders::checkFireForest() const {
    return isNearAny(MidpointPath(ownPath_), FireForest);
}

float Colliders::camp() const {
    return static_cast<float>(partsNear(Camp) + countNear(Most, Camp));
}

bool Colliders::checkCamp() const {
    return isNearAny(MidpointPath(ownPath_), Camp);
}

} // namespace Tessavon
