#pragma once

#include "cards/card_template.h"

#include <map>
#include <set>

// A board that knows only what the cards mean: which sides each piece reaches and which features it
// carries. It shares no rule with the real board, so that each can check the other.

namespace support::grid {

using Tessavon::AreaKind;
using Tessavon::FeatureTag;
using Tessavon::Vec2;

struct Cell {
    int x = 0;
    int y = 0;

    auto operator<=>(const Cell&) const = default;

    Cell beyond(int side) const;
    /// Whether `other` is in the block of three by three cells around this one.
    bool near(Cell other) const;
};

/// A piece or a feature of the card on `cell`, by its index in the card.
struct Part {
    Cell cell;
    int index = 0;

    auto operator<=>(const Part&) const = default;
};

struct Feature {
    Part part;
    FeatureTag tag = FeatureTag::Deer;
    Vec2 position;
};

struct Area {
    AreaKind kind = AreaKind::None;
    std::set<Part> pieces;
    std::vector<Feature> features;
    bool open = false; ///< It reaches a side with no card beyond it.

    std::vector<Feature> all(FeatureTag tag) const;
    int count(FeatureTag tag) const;
    bool has(FeatureTag tag) const { return count(tag) > 0; }
    /// Whether a feature of `tag` is near `cell`.
    bool hasNear(FeatureTag tag, Cell cell) const;
};

class Board {
public:
    /// Whether the cell is empty, has a card beside it, and all that meet are of one kind.
    bool fits(const Tessavon::CardTemplate& card, Cell cell, int rotation) const;
    void lay(const Tessavon::CardTemplate& card, Cell cell, int rotation);
    /// The feature belongs to no area from now on.
    void remove(const Feature& feature) { removed_.insert(feature.part); }

    Area areaOf(Part piece) const;
    /// Whether the piece itself carries a feature of `tag`.
    bool carries(Part piece, FeatureTag tag) const;
    /// Where a figure on the piece stands.
    Vec2 spotOf(Part piece) const;

private:
    struct Tile {
        const Tessavon::CardTemplate* card = nullptr;
        int rotation = 0;

        int ownSide(int boardSide) const { return (boardSide + rotation) % 4; }
        int boardSide(int ownSide) const { return (ownSide - rotation + 4) % 4; }
    };

    const Tessavon::PieceTemplate& pieceAt(Part piece) const;
    Vec2 onBoard(Cell cell, Vec2 point) const;
    std::optional<Part> pieceAcross(Part piece, Tessavon::Reach reach) const;
    std::vector<Feature> featuresOf(const std::set<Part>& pieces) const;

    std::map<Cell, Tile> tiles_;
    std::set<Part> removed_;
};

} // namespace support::grid
