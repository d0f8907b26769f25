/*
 * Keeps laid cards by cell and works out an area afresh each time it is asked for, so laying a
 * card or removing a feature leaves nothing else to update. `areaOf` spreads from one piece across
 * each side that it reaches to the piece that continues it there, then gathers the features. Sides
 * count 0 to 3 clockwise from the top, and a tile's rotation translates between the board's sides
 * and the card's own.
 */
#include "support/grid/grid_board.h"

#include <algorithm>
#include <stdexcept>

namespace support::grid {
namespace {

using Tessavon::SidePart;

int opposite(int side) {
    return (side + 2) % 4;
}

/// Two cards run along their common border in opposite directions, so their banks swap.
SidePart facing(SidePart part) {
    if (part == SidePart::Whole) return part;
    return part == SidePart::PreviousBank ? SidePart::NextBank : SidePart::PreviousBank;
}

} // namespace

Cell Cell::beyond(int side) const {
    const std::array<Cell, 4> neighbours{{{x, y + 1}, {x + 1, y}, {x, y - 1}, {x - 1, y}}};
    return neighbours.at(side);
}

bool Cell::near(Cell other) const {
    return std::abs(x - other.x) <= 1 && std::abs(y - other.y) <= 1;
}

std::vector<Feature> Area::all(FeatureTag tag) const {
    std::vector<Feature> found = features;
    std::erase_if(found, [&](const Feature& feature) { return feature.tag != tag; });
    return found;
}

int Area::count(FeatureTag tag) const {
    return static_cast<int>(std::ranges::count(features, tag, &Feature::tag));
}

bool Area::hasNear(FeatureTag tag, Cell cell) const {
    return std::ranges::any_of(
        features, [&](const Feature& feature) { return feature.tag == tag && feature.part.cell.near(cell); });
}

bool Board::fits(const Tessavon::CardTemplate& card, Cell cell, int rotation) const {
    if (tiles_.contains(cell)) return false;
    const Tile tile{&card, rotation};
    bool touches = false;
    for (int side = 0; side < 4; ++side) {
        const auto found = tiles_.find(cell.beyond(side));
        if (found == tiles_.end()) continue;
        const Tile& neighbour = found->second;
        const AreaKind theirs = neighbour.card->sides.at(neighbour.ownSide(opposite(side)));
        // With rotation 1 the card's own side 1 lies at the board's side 0, so that is the one
        // compared there.
        if (card.sides.at(tile.ownSide(side)) != theirs) return false;
        touches = true;
    }
    // A card that touches no other does not fit, so the first card has to be laid without asking.
    return touches;
}

// Only the card's address is kept, so the card must outlive its use on the board. Whether it fits
// is the caller's to ask.
void Board::lay(const Tessavon::CardTemplate& card, Cell cell, int rotation) {
    tiles_[cell] = {&card, rotation};
}

Area Board::areaOf(Part piece) const {
    Area area{.kind = pieceAt(piece).kind, .pieces = {piece}, .features = {}};
    std::vector<Part> toVisit{piece};
    // Each piece enters `toVisit` once, as `insert` reports a piece that is already known, so an
    // area that closes in a ring still ends.
    while (!toVisit.empty()) {
        const Part visited = toVisit.back();
        toVisit.pop_back();
        for (const Tessavon::Reach reach : pieceAt(visited).reaches) {
            const std::optional<Part> next = pieceAcross(visited, reach);
            if (!next)
                area.open = true;
            else if (area.pieces.insert(*next).second)
                toVisit.push_back(*next);
        }
    }
    area.features = featuresOf(area.pieces);
    return area;
}

// Goes by the card alone: a removed feature still counts here, unlike in `areaOf`.
bool Board::carries(Part piece, FeatureTag tag) const {
    const auto& features = tiles_.at(piece.cell).card->features;
    return std::ranges::any_of(pieceAt(piece).features,
                               [&](int index) { return features.at(index).tag == tag; });
}

Vec2 Board::spotOf(Part piece) const {
    return onBoard(piece.cell, pieceAt(piece).spot.value());
}

const Tessavon::PieceTemplate& Board::pieceAt(Part piece) const {
    return tiles_.at(piece.cell).card->pieces.at(piece.index);
}

// Each turn is a quarter anticlockwise. On cell 2, 3 with rotation 1, the point 0.5, 0 becomes 0,
// 0.5 and ends at 2, 3.5.
Vec2 Board::onBoard(Cell cell, Vec2 point) const {
    for (int turn = 0; turn < tiles_.at(cell).rotation; ++turn)
        point = {-point.y, point.x};
    return point + Vec2(cell.x, cell.y);
}

std::optional<Part> Board::pieceAcross(Part piece, Tessavon::Reach reach) const {
    const int side = tiles_.at(piece.cell).boardSide(reach.side);
    const auto found = tiles_.find(piece.cell.beyond(side));
    if (found == tiles_.end()) return std::nullopt;

    const auto& [cell, neighbour] = *found;
    // A reach at side 1 of one unturned card has to meet a reach at side 3 of the next, with the
    // banks swapped.
    const Tessavon::Reach wanted{neighbour.ownSide(opposite(side)), facing(reach.part)};
    for (int index = 0; const Tessavon::PieceTemplate& other : neighbour.card->pieces) {
        if (other.kind == pieceAt(piece).kind && std::ranges::count(other.reaches, wanted) > 0)
            return Part{cell, index};
        ++index;
    }
    throw std::logic_error("No piece of " + neighbour.card->id + " continues its neighbour's");
}

std::vector<Feature> Board::featuresOf(const std::set<Part>& pieces) const {
    // Two pieces of one card may share a feature, which still counts once.
    std::set<Part> parts;
    for (const Part piece : pieces)
        for (const int index : pieceAt(piece).features)
            parts.insert({piece.cell, index});

    std::vector<Feature> features;
    for (const Part part : parts) {
        // Removal goes by cell and index, so the same feature on another copy of the card stays.
        if (removed_.contains(part)) continue;
        const Tessavon::FeatureTemplate& feature = tiles_.at(part.cell).card->features.at(part.index);
        features.push_back({part, feature.tag, onBoard(part.cell, feature.position)});
    }
    return features;
}

} // namespace support::grid
