#pragma once

#include "cards/card_template.h"

#include <stdexcept>
#include <string_view>

namespace Tessavon {

/// What is wrong with one card. The reader of the file adds where it stands.
class CardMistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece as it is written in a card file.
struct PieceMeaning {
    AreaKind kind = AreaKind::None;
    std::vector<Reach> reaches;       ///< Sorted.
    std::vector<FeatureTag> features; ///< Sorted.
    bool hasSpot = true;

    auto operator<=>(const PieceMeaning&) const = default;

    bool has(Reach reach) const;
    bool has(FeatureTag tag) const;
    /// As in a card file, without features: "field 10 0 31".
    std::string name() const;
};

/// A card as it is written in a card file; everything else about it is derived from this.
struct CardMeaning {
    std::string id;
    CardRole role = CardRole::General;
    std::vector<PieceMeaning> pieces;

    /// The index of the piece of `kind` that has `reach`, or -1.
    int pieceAt(AreaKind kind, Reach reach) const;
    /// Forest, river or field; none while no piece has the side.
    AreaKind sideKind(int side) const;
    int count(AreaKind kind) const;
    /// The index of the hut area that has the card's lake, or -1.
    int lakePiece() const;
    /// Whether one of the two pieces is a river and the other its hut area.
    bool sharesWater(int piece, int other) const;
    /// The rotations that look different from every smaller one.
    std::array<bool, sideCount> distinctRotations() const;
};

/// "forest", "river", "field" or "hut".
std::string_view kindName(AreaKind kind);

/// Reads one line of a card file. Throws `CardMistake`; `card.id` is set as soon as it is known.
void readCard(std::string_view line, CardMeaning& card);

/// Throws `CardMistake` unless the pieces together make a possible card.
void checkMeaning(const CardMeaning& card);

} // namespace Tessavon
