#pragma once

#include "cards/area_kind.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Tessavon {

/// What a feature is. Each is named like its tag text.
enum class FeatureTag : std::uint8_t {
    Crystal,
    Fish,
    Deer,
    Tiger,
    Notiger, ///< A bonfire: tigers leave its field.
    Mammoth,
    Mushroom,
    Stonhang, ///< A stone circle: the hunter who stands in it holds the field.
    LittleTrap,
    BigTrap,
    Bridge,
    Lake,
    Boat,
    Shaman,
    Rhinoceros,
    AdditionalGamer, ///< One more hunter for whoever lays the card.
    Idol,
    FireForest, ///< A burning forest.
    Camp,
    Most, ///< A footbridge, worth a point near a camp.
};

inline constexpr int featureTagCount = 20;

/// All twenty tags, in the order of their values.
std::span<const FeatureTag> allFeatureTags();

/// The tag of the feature's scene object, such as "LittleTrap".
std::string_view tagText(FeatureTag tag);

/// The feature with exactly this tag text, if there is one.
std::optional<FeatureTag> parseFeatureTag(std::string_view text);

/// The tags that count in an area of `kind`, in the order in which a restored area collects them.
std::span<const FeatureTag> tagsTakenBy(AreaKind kind);

/// Whether a feature of `tag` counts in an area of `kind`.
bool takesTag(AreaKind kind, FeatureTag tag);

} // namespace Tessavon
