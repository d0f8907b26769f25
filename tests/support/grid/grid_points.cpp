/*
 * Turns an area of the grid into points without changing the board. Most scores are plain counts,
 * less what a nearby FireForest spoils or plus what a BigTrap or Camp adds. The deer of a field
 * are harder: which of them the tigers eat can depend on the order of the hunt, so `survivingDeer`
 * follows every order and `fieldPoints` returns a range.
 */
#include "support/grid/grid_points.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace support::grid {
namespace {

using enum Tessavon::FeatureTag;

// Counts a piece once, however many such centres are near it.
int piecesNear(const Area& area, FeatureTag centre) {
    return static_cast<int>(
        std::ranges::count_if(area.pieces, [&](Part piece) { return area.hasNear(centre, piece.cell); }));
}

int countNear(const Area& area, const std::vector<Feature>& features, FeatureTag centre) {
    return static_cast<int>(std::ranges::count_if(
        features, [&](const Feature& feature) { return area.hasNear(centre, feature.part.cell); }));
}

/// An animal by a big trap counts twice.
int heads(const Area& field, const std::vector<Feature>& animals) {
    // Three animals, one of them by a big trap, make 3 + 1 = 4 heads.
    return static_cast<int>(animals.size()) + countNear(field, animals, BigTrap);
}

/// The tigers still hungry and the deer still alive, as indices.
using Hunt = std::pair<std::set<int>, std::set<int>>;

std::set<int> indicesOf(const std::vector<Feature>& features) {
    std::set<int> indices;
    for (int index = 0; index < std::ssize(features); ++index)
        indices.insert(index);
    return indices;
}

// Returns all deer that tie for the least distance, as each of them may be the one eaten. `alive`
// must not be empty, or there is no minimum to take.
std::vector<int> nearestDeer(Vec2 tiger, const std::vector<Feature>& deer, const std::set<int>& alive) {
    constexpr float rounding = 1e-4F;
    const auto distance = [&](int index) { return glm::distance(tiger, deer[index].position); };
    const float least = distance(std::ranges::min(alive, {}, distance));
    std::vector<int> nearest(alive.begin(), alive.end());
    std::erase_if(nearest, [&](int index) { return distance(index) > least + rounding; });
    return nearest;
}

/// Every way in which one more tiger can have eaten.
std::set<Hunt> afterOneMeal(const std::set<Hunt>& hunts, const std::vector<Feature>& tigers,
                            const std::vector<Feature>& deer) {
    // A hunt records who is hungry and who is alive, not who ate whom, so different orders with
    // the same outcome merge in the set.
    std::set<Hunt> after;
    for (const Hunt& hunt : hunts) {
        for (const int tiger : hunt.first) {
            for (const int prey : nearestDeer(tigers[tiger].position, deer, hunt.second)) {
                Hunt next = hunt;
                next.first.erase(tiger);
                next.second.erase(prey);
                after.insert(next);
            }
        }
    }
    return after;
}

// Returns the heads that the surviving deer count for. Take three deer, one by a big trap, and one
// tiger equally near to that deer and to another: 2 heads are left if it eats the trapped one and
// 3 if it eats the other, so the result is {2, 3}.
Points survivingDeer(const Area& field) {
    const std::vector<Feature> deer = field.all(Deer);
    const std::vector<Feature> tigers = field.has(Notiger) ? std::vector<Feature>() : field.all(Tiger);
    if (deer.size() <= tigers.size()) return {};
    const int survivors = static_cast<int>(deer.size() - tigers.size());
    // Without a big trap near any deer, all count the same, and it does not matter which are
    // eaten.
    if (countNear(field, deer, BigTrap) == 0) return {survivors, survivors};

    // Each round feeds one tiger in every hunt, so after as many rounds as there are tigers none
    // is hungry. Deer outnumber tigers here, so prey never runs out.
    std::set<Hunt> hunts{{indicesOf(tigers), indicesOf(deer)}};
    for (std::size_t meal = 0; meal < tigers.size(); ++meal)
        hunts = afterOneMeal(hunts, tigers, deer);

    // Starts inverted so that the first hunt sets both ends.
    Points range{std::numeric_limits<int>::max(), 0};
    for (const Hunt& hunt : hunts) {
        std::vector<Feature> alive;
        alive.reserve(hunt.second.size());
        for (const int index : hunt.second)
            alive.push_back(deer[index]);
        range = {std::min(range.least, heads(field, alive)), std::max(range.most, heads(field, alive))};
    }
    return range;
}

} // namespace

// Pieces and mushrooms near a FireForest are worth nothing. Five pieces, one of them near it, and
// two mushrooms away from it give 2 * (4 + 2) = 12.
int forestPoints(const Area& forest) {
    const int pieces = static_cast<int>(forest.pieces.size()) - piecesNear(forest, FireForest);
    const int mushrooms = forest.count(Mushroom) - countNear(forest, forest.all(Mushroom), FireForest);
    return 2 * (pieces + mushrooms);
}

// True if at least one crystal lies away from every FireForest.
bool grantsBonusCard(const Area& forest) {
    return forest.count(Crystal) > countNear(forest, forest.all(Crystal), FireForest);
}

int riverPoints(const Area& river) {
    // The Idol doubles the pieces but not the fish: 4 pieces and 3 fish give 4 * 2 + 3 = 11 with
    // it and 7 without.
    return static_cast<int>(river.pieces.size()) * (river.has(Idol) ? 2 : 1) + river.count(Fish);
}

int boatPoints(const Area& water) {
    return 2 * water.count(Lake);
}

int hutPoints(const Area& water) {
    // Lakes count only with a Bridge: 3 fish and 2 lakes give 5 with one and 3 without.
    return water.count(Fish) + (water.has(Bridge) ? water.count(Lake) : 0);
}

// Takes animals of this field only. Tigers are caught too, since `trapPoints` sets them against
// the deer.
std::vector<Feature> trapCatch(const Area& field, Cell cell) {
    std::vector<Feature> caught;
    for (const FeatureTag animal : {Deer, Tiger, Mammoth, Rhinoceros})
        for (const Feature& feature : field.all(animal))
            if (feature.part.cell.near(cell)) caught.push_back(feature);
    return caught;
}

int trapPoints(const std::vector<Feature>& caught, AnimalValues values) {
    const auto count = [&](FeatureTag tag) {
        return static_cast<int>(std::ranges::count(caught, tag, &Feature::tag));
    };
    return values.mammoth * count(Mammoth) + values.rhinoceros * count(Rhinoceros) +
           values.deer * std::max(count(Deer) - count(Tiger), 0);
}

Points fieldPoints(const Area& field, AnimalValues values) {
    const int bigGame = values.mammoth * heads(field, field.all(Mammoth)) +
                        values.rhinoceros * heads(field, field.all(Rhinoceros));
    // One point for each piece near a Camp and one more for each Most near it, whatever the animal
    // values are.
    const int camps = piecesNear(field, Camp) + countNear(field, field.all(Most), Camp);
    const Points deer = survivingDeer(field);
    return {bigGame + camps + values.deer * deer.least, bigGame + camps + values.deer * deer.most};
}

} // namespace support::grid
