/*
 * Holds the texts of the feature tags and the lists of tags that count in each kind of area.
 * Parsing and membership tests are plain searches through these constant tables.
 */
#include "cards/feature_tag.h"

#include <algorithm>
#include <array>

namespace Tessavon {
namespace {

using enum FeatureTag;

// Indexed by the tag's value, so the texts must stay in the order of the enum.
constexpr std::array<std::string_view, featureTagCount> tagTexts{
    "Crystal",    "Fish",       "Deer",   "Tiger", "Notiger", "Mammoth", "Mushroom",   "Stonhang",
    "LittleTrap", "BigTrap",    "Bridge", "Lake",  "Boat",    "Shaman",  "Rhinoceros", "AdditionalGamer",
    "Idol",       "FireForest", "Camp",   "Most"};

constexpr auto allTags = [] {
    std::array<FeatureTag, featureTagCount> tags{};
    for (int value = 0; value < featureTagCount; ++value)
        tags[value] = static_cast<FeatureTag>(value);
    return tags;
}();

// Together the four lists cover all twenty tags; only `Fish` stands in two, for rivers and for hut
// areas.
constexpr std::array forestTags{Crystal, Mushroom, AdditionalGamer, FireForest};
constexpr std::array riverTags{Fish, Idol};
constexpr std::array fieldTags{Deer,       Tiger,   Mammoth, Rhinoceros, Notiger, Stonhang,
                               LittleTrap, BigTrap, Shaman,  Camp,       Most};
constexpr std::array hutTags{Fish, Bridge, Lake, Boat};

} // namespace

std::span<const FeatureTag> allFeatureTags() {
    return allTags;
}

std::string_view tagText(FeatureTag tag) {
    return tagTexts.at(static_cast<std::size_t>(tag));
}

std::optional<FeatureTag> parseFeatureTag(std::string_view text) {
    // The whole text must match, including upper and lower case.
    for (const FeatureTag tag : allTags)
        if (tagText(tag) == text) return tag;
    return std::nullopt;
}

std::span<const FeatureTag> tagsTakenBy(AreaKind kind) {
    switch (kind) {
    case AreaKind::Forest: return forestTags;
    case AreaKind::River: return riverTags;
    case AreaKind::Field: return fieldTags;
    case AreaKind::Hut: return hutTags;
    // `None` and `Blocked` take no tags, so `takesTag` is false for them.
    default: return {};
    }
}

bool takesTag(AreaKind kind, FeatureTag tag) {
    const auto tags = tagsTakenBy(kind);
    // A linear search, because the lists are not sorted by value: `Rhinoceros` comes before
    // `Notiger`.
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

} // namespace Tessavon
