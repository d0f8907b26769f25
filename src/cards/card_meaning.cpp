/*
 * Answers questions about a card by searching its written pieces anew each time. Most lookups rest
 * on `pieceAt`, which in turn needs the reaches sorted, and a search for a piece gives -1 when
 * there is none.
 */
#include "cards/card_meaning.h"

#include <algorithm>

namespace Tessavon {
namespace {

/// The pieces after `turns` quarter turns, in an order that does not depend on how they were written.
std::vector<PieceMeaning> turnedPieces(std::vector<PieceMeaning> pieces, int turns) {
    for (PieceMeaning& piece : pieces) {
        // Side 3 wraps to 0 after one turn, so the reaches 0 and 3 become 1 and 0 and must be
        // sorted again.
        for (Reach& reach : piece.reaches)
            reach.side = (reach.side + turns) % sideCount;
        std::sort(piece.reaches.begin(), piece.reaches.end());
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

} // namespace

std::string_view kindName(AreaKind kind) {
    // `None` and `Blocked` give a negative index, for which `at` throws.
    constexpr std::array<std::string_view, 4> names{"forest", "river", "field", "hut"};
    return names.at(static_cast<int>(kind) - 1);
}

bool PieceMeaning::has(Reach reach) const {
    return std::binary_search(reaches.begin(), reaches.end(), reach);
}

bool PieceMeaning::has(FeatureTag tag) const {
    return std::binary_search(features.begin(), features.end(), tag);
}

std::string PieceMeaning::name() const {
    std::string text(kindName(kind));
    for (const Reach reach : reaches)
        text += ' ' + reachName(reach);
    return text;
}

int CardMeaning::pieceAt(AreaKind kind, Reach reach) const {
    for (int index = 0; index < std::ssize(pieces); ++index)
        if (pieces[index].kind == kind && pieces[index].has(reach)) return index;
    return -1;
}

AreaKind CardMeaning::sideKind(int side) const {
    // `{side}` means the whole side, so a river with field banks beside it makes a river side.
    for (const AreaKind kind : {AreaKind::Forest, AreaKind::River, AreaKind::Field})
        if (pieceAt(kind, {side}) >= 0) return kind;
    return AreaKind::None;
}

int CardMeaning::count(AreaKind kind) const {
    const auto isOfKind = [kind](const PieceMeaning& piece) { return piece.kind == kind; };
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), isOfKind));
}

int CardMeaning::lakePiece() const {
    for (int index = 0; index < std::ssize(pieces); ++index)
        if (pieces[index].has(FeatureTag::Lake)) return index;
    return -1;
}

bool CardMeaning::sharesWater(int piece, int other) const {
    // Only the river's first reach is looked up, so it must have one. If no hut area has that
    // reach, `pieceAt` gives -1, which equals no index.
    const auto flowsIn = [this](int river, int hut) {
        return pieces[river].kind == AreaKind::River &&
               pieceAt(AreaKind::Hut, pieces[river].reaches.front()) == hut;
    };
    return flowsIn(piece, other) || flowsIn(other, piece);
}

std::array<bool, sideCount> CardMeaning::distinctRotations() const {
    const auto unturned = turnedPieces(pieces, 0);
    std::array<bool, sideCount> distinct{true};
    // The first turn that reproduces the card ends the search, since larger ones only repeat. A
    // card unchanged by a half turn gives true, true, false, false.
    for (int turns = 1; turns < sideCount && turnedPieces(pieces, turns) != unturned; ++turns)
        distinct.at(turns) = true;
    return distinct;
}

} // namespace Tessavon
