#pragma once

#include "cards/area_kind.h"
#include "cards/feature_tag.h"
#include "engine/vocabulary.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What a card is, as plain data. All positions are those of the unturned card, in board units from
// its centre, with y upwards; a card is one unit wide.

namespace Tessavon {

enum class CardSetId : std::uint8_t {
    Base,
    Second,
    Addition0,
    Addition1,
    Addition2,
    Addition3,
    Addition4,
    Tutorial
};
enum class CardRole : std::uint8_t { Start, General, Bonus };

/// How much of a side a piece has. Beside a river, a field has only a bank.
enum class SidePart : std::uint8_t { Whole, PreviousBank, NextBank };

/// A stretch of the card's border that a piece lies on.
struct Reach {
    int side = 0;
    SidePart part = SidePart::Whole;

    auto operator<=>(const Reach&) const = default;
};

/// "1" for a whole side; "10" and "11" for its banks nearer the previous and the next side.
std::string reachName(Reach reach);

/// The shape of a circle collider. Its centre is measured from the centre of the card.
struct ContactCircle {
    Vec2 centre;
    float radius = 0;
};

/// The card's part of one area.
struct PieceTemplate {
    AreaKind kind = AreaKind::None;
    std::vector<Reach> reaches; ///< Clockwise from side 0.
    std::vector<Vec2> outline;  ///< The one path of its collider; clockwise, and possibly concave.
    std::optional<Vec2> spot;   ///< Where a figure stands. Only tutorial cards have pieces without one.
    std::vector<int> features;  ///< Indices into `CardTemplate::features`.
    std::vector<int> pictures;  ///< Indices into `CardTemplate::pictures`: what lights up with the area.
};

/// An animal or another thing that counts in an area. It is drawn by one of the card's pictures.
struct FeatureTemplate {
    FeatureTag tag = FeatureTag::Deer;
    Vec2 position;
    float radius = 0; ///< Of its circle collider, around `position`.
    int picture = -1; ///< Index into `CardTemplate::pictures`; -1 for a lake, which is painted ground.
};

inline constexpr int sortingOrderCount = 10;
/// No card has more pictures than this.
inline constexpr int maxPicturesPerCard = 16;

/// One of the sprites that together show the card: an area's ground, or a feature. Its place turns with
/// the card, but it is always drawn upright, so that trees and animals stand and the light has one source.
struct PictureTemplate {
    std::array<Sprite, sideCount>
        sprites; ///< For each number of counter-clockwise quarter turns of the card.
    Vec2 position;
    int sortingOrder = 0; ///< Below `sortingOrderCount`.
    ContactCircle circle; ///< Touches exactly the pieces that list this picture, and turns with the card.
};

struct CardTemplate {
    std::string id; ///< Such as "base-07".
    CardSetId set = CardSetId::Base;
    CardRole role = CardRole::General;
    std::array<AreaKind, sideCount> sides{};
    /// For each number of counter-clockwise quarter turns, whether it differs from all smaller ones.
    std::array<bool, sideCount> rotations{};
    std::vector<PieceTemplate> pieces;
    std::vector<FeatureTemplate> features;
    std::vector<PictureTemplate> pictures;
};

} // namespace Tessavon
