#include "cards/layout/arrangement.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace Tessavon {
namespace {

/// Nothing stands nearer to the border, so that no circle touches a neighbouring card.
constexpr float leastDepth = 0.12F;
constexpr float leastRoom = 0.025F;
constexpr float farthestBend = 0.19F;
constexpr float spotWidth = 0.28F;
constexpr float leastSpotDistance = 0.19F;
/// A crowded feature shrinks, but not below this share of its usual width.
constexpr float leastScale = 0.7F;
/// For each item; with less than this, a better arrangement would hardly show.
constexpr float bearableStrain = 0.12F;
constexpr float unbearable = std::numeric_limits<float>::max();
constexpr int mostRounds = 4;
constexpr std::size_t enoughOptions = 90;

float usualWidth(FeatureTag tag) {
    using enum FeatureTag;
    switch (tag) {
    case Mammoth:
    case BigTrap:
    case Stonhang: return 0.38F;
    case Deer:
    case Tiger:
    case Rhinoceros:
    case Camp: return 0.34F;
    case Fish: return 0.22F;
    case Crystal:
    case Mushroom: return 0.25F;
    default: return 0.3F;
    }
}

/// A place where an item may stand, and how poorly it suits the item on an empty card.
struct Option {
    Vec2 position;
    float strain = 0;
    float room = 0; ///< As `Plot::room`.
};

/// A feature or a figure spot that looks for its place.
struct Item {
    int piece = 0;
    std::optional<FeatureTag> tag; ///< None for a spot.
    float radius = 0;
    std::vector<Option> options;   ///< The best first.
    const Option* place = nullptr; ///< One of them, once it has chosen.
};

/// Grows as `distance` falls short of `wanted`.
float strain(float distance, float wanted) {
    const float shortfall = std::max(0.F, 1 - distance / wanted);
    return shortfall * shortfall;
}

/// A hut, a boat or a bridge may be anywhere on the water of its hut area; a lake's fish stays in the lake.
bool mayStandOn(const CardMeaning& card, const Item& item, int piece) {
    if (piece == item.piece) return true;
    return card.pieces[item.piece].kind == AreaKind::Hut && item.tag != FeatureTag::Fish &&
           card.sharesWater(item.piece, piece);
}

/// Whether anything may stand on `plot`. The outline of a river's end is straight, and misses a far bend.
bool isFirm(const CardMeaning& card, const Plot& plot) {
    if (plot.room < leastRoom || depthInCard(plot.position) < leastDepth) return false;
    const PieceMeaning& ground = card.pieces[plot.piece];
    const bool isRiverEnd = ground.kind == AreaKind::River && ground.reaches.size() == 1;
    return !isRiverEnd || std::abs(placeAlong(ground.reaches.front().side, plot.position)) < farthestBend;
}

float groundStrain(const CardMeaning& card, const Item& item, const Plot& plot) {
    const AreaKind kind = card.pieces[plot.piece].kind;
    const float border = 6 * strain(depthInCard(plot.position), item.radius * 1.15F);
    if (kind == AreaKind::River) return border + 1.5F * strain(plot.room, riverHalfWidth);
    // A bridge spans a river, not a lake.
    if (item.tag == FeatureTag::Bridge) return 2;
    if (kind != AreaKind::Hut) return border + 1.8F * strain(plot.room, item.radius * 1.3F);
    // Fish and boats keep to the open water; a hut may stand at the shore.
    return border + (item.tag ? 4 : 0.3F) * strain(plot.room, item.radius * 1.15F);
}

/// The plots on which `item` may stand. On a wide area, an even choice of them does as well as all.
std::vector<const Plot*> plotsFor(const CardMeaning& card, const Terrain& terrain, const Item& item) {
    std::vector<const Plot*> plots;
    for (int piece = 0; piece < std::ssize(card.pieces); ++piece) {
        if (!mayStandOn(card, item, piece)) continue;
        for (const Plot& plot : terrain.plots)
            if (plot.piece == piece && isFirm(card, plot)) plots.push_back(&plot);
    }
    const std::size_t stride = 1 + plots.size() / enoughOptions;
    std::size_t index = 0;
    std::erase_if(plots, [&](const Plot*) { return index++ % stride != 0; });
    return plots;
}

Item makeItem(const CardMeaning& card, const Terrain& terrain, Dice& dice, int piece,
              std::optional<FeatureTag> tag) {
    Item item{piece, tag, (tag ? usualWidth(*tag) : spotWidth) / 2};
    // Each item leans its own way, so that like cards do not look alike.
    const Vec2 leaning = dice.point(0.2F);
    for (const Plot* plot : plotsFor(card, terrain, item)) {
        const Vec2 away = plot->position - leaning;
        item.options.push_back(
            {plot->position, groundStrain(card, item, *plot) + 0.08F * glm::dot(away, away), plot->room});
    }
    if (item.options.empty())
        throw CardMistake(fmt::format("{} has no room for anything", card.pieces[piece].name()));
    std::ranges::stable_sort(item.options, {}, &Option::strain);
    return item;
}

std::vector<Item> makeItems(const CardMeaning& card, const Terrain& terrain) {
    Dice dice(card.id);
    std::vector<Item> items;
    for (int piece = 0; piece < std::ssize(card.pieces); ++piece) {
        const PieceMeaning& meaning = card.pieces[piece];
        for (const FeatureTag tag : meaning.features)
            if (tag != FeatureTag::Lake) items.push_back(makeItem(card, terrain, dice, piece, tag));
        // A hunter stands in the middle of a stone circle.
        if (meaning.hasSpot && !meaning.has(FeatureTag::Stonhang))
            items.push_back(makeItem(card, terrain, dice, piece, std::nullopt));
    }
    return items;
}

/// How much `item` at `position` and the other items are in each other's way. Counting stops
/// beyond `enough`.
float crowding(const Item& item, Vec2 position, const std::vector<Item>& items, float enough = unbearable) {
    float sum = 0;
    for (const Item& other : items) {
        if (&other == &item || !other.place) continue;
        const Vec2 gap = position - other.place->position;
        const float wanted = (item.radius + other.radius) * 1.15F;
        if (glm::dot(gap, gap) >= wanted * wanted) continue;
        // A figure may hide a little of a feature, since most spots stay empty.
        const float weight = item.tag.has_value() == other.tag.has_value() ? 10 : 5;
        sum += weight * strain(glm::length(gap), wanted);
        if (sum > enough) break;
    }
    return sum;
}

/// Moves `item` to its best place among the others, and tells whether that is a new one.
bool settle(Item& item, const std::vector<Item>& items) {
    const Option* best = nullptr;
    float leastStrain = unbearable;
    for (const Option& option : item.options) {
        if (option.strain >= leastStrain) break;
        const float total =
            option.strain + crowding(item, option.position, items, leastStrain - option.strain);
        if (total >= leastStrain) continue;
        leastStrain = total;
        best = &option;
    }
    return std::exchange(item.place, best) != best;
}

/// Lets the items choose in turn, beginning with `first`, until none moves. Gives the strain that is left.
float settleFrom(std::size_t first, std::vector<Item>& items) {
    for (Item& item : items)
        item.place = nullptr;
    bool moved = true;
    for (int round = 0; moved && round < mostRounds; ++round) {
        moved = false;
        for (std::size_t turn = 0; turn < items.size(); ++turn)
            moved = settle(items[(first + turn) % items.size()], items) || moved;
    }
    float total = 0;
    for (const Item& item : items)
        total += item.place->strain + crowding(item, item.place->position, items) / 2;
    return total;
}

/// Whoever chooses first may block the others, so on a crowded card each item gets to be the first once.
void settleAll(std::vector<Item>& items) {
    std::vector<float> totals;
    for (std::size_t first = 0; first < items.size(); ++first) {
        totals.push_back(settleFrom(first, items));
        if (totals.back() < bearableStrain * static_cast<float>(items.size())) return;
    }
    settleFrom(std::min_element(totals.begin(), totals.end()) - totals.begin(), items);
}

/// The width at which a feature stays inside the card and clear of the others.
float fittedWidth(const CardMeaning& card, const Item& item, const std::vector<Item>& items) {
    // In a narrow field an animal is a little smaller, so that it does not seem to stand in the trees.
    const bool isInField = card.pieces[item.piece].kind == AreaKind::Field;
    float scale = isInField ? std::clamp(1.35F * item.place->room / item.radius, 0.8F, 1.F) : 1;
    for (const Item& other : items) {
        // A silhouette leaves the corners of its picture empty, and may lie a little under a figure.
        const float wanted = (item.radius + other.radius) * (other.tag ? 0.92F : 0.75F);
        if (&other != &item)
            scale = std::min(scale, glm::distance(item.place->position, other.place->position) / wanted);
    }
    if (scale < leastScale)
        throw CardMistake(
            fmt::format("{} has no room for its {}", card.pieces[item.piece].name(), tagText(*item.tag)));
    return 2 * std::min(scale * item.radius, depthInCard(item.place->position));
}

void checkSpotsApart(const CardMeaning& card, const std::vector<std::optional<Vec2>>& spots) {
    for (std::size_t first = 0; first < spots.size(); ++first)
        for (std::size_t second = 0; second < first; ++second)
            if (spots[first] && spots[second] &&
                glm::distance(*spots[first], *spots[second]) < leastSpotDistance)
                throw CardMistake(fmt::format("the figures of {} and {} would stand too close",
                                              card.pieces[second].name(), card.pieces[first].name()));
}

} // namespace

Arrangement arrange(const CardMeaning& card, const Terrain& terrain) {
    std::vector<Item> items = makeItems(card, terrain);
    settleAll(items);
    Arrangement result;
    result.spots.resize(card.pieces.size());
    if (terrain.lake)
        result.features.push_back({FeatureTag::Lake, terrain.lake->piece, terrain.lake->centre});
    for (const Item& item : items) {
        if (item.tag)
            result.features.push_back(
                {*item.tag, item.piece, item.place->position, fittedWidth(card, item, items)});
        if (!item.tag || (item.tag == FeatureTag::Stonhang && card.pieces[item.piece].hasSpot))
            result.spots[item.piece] = item.place->position;
    }
    checkSpotsApart(card, result.spots);
    return result;
}

} // namespace Tessavon
