/*
 * Throws a CardMistake with a readable message at the first broken rule, and returns silently if a
 * card keeps them all. checkMeaning goes from single pieces to single sides and then to rules
 * between pieces. The order matters, as the water test looks up rivers that the side test has
 * shown to exist.
 */
#include "cards/card_meaning.h"

#include <fmt/core.h>

#include <algorithm>

namespace Tessavon {
namespace {

using enum AreaKind;

void checkPiece(const PieceMeaning& piece) {
    if (piece.reaches.empty()) throw CardMistake(fmt::format("a {} reaches no side", piece.name()));
    for (const Reach reach : piece.reaches)
        if (reach.part != SidePart::Whole && piece.kind != Field)
            throw CardMistake(fmt::format("{} lies on a bank, which only a field can", piece.name()));
    for (const FeatureTag tag : piece.features)
        if (!takesTag(piece.kind, tag))
            throw CardMistake(fmt::format("{} cannot have a {}", piece.name(), tagText(tag)));
}

// Counts exact matches of `reach`, so a piece that lists it twice is caught like two pieces that
// share it. Wanted means exactly one, otherwise none: two forests on one side give found = 2,
// reported as a surplus.
void checkCount(const CardMeaning& card, AreaKind kind, Reach reach, bool wanted) {
    std::ptrdiff_t found = 0;
    for (const PieceMeaning& piece : card.pieces)
        if (piece.kind == kind) found += std::count(piece.reaches.begin(), piece.reaches.end(), reach);
    if (found == (wanted ? 1 : 0)) return;
    throw CardMistake(fmt::format("{} {} has {} {}", reach.part == SidePart::Whole ? "side" : "bank",
                                  reachName(reach), found == 0 ? "no" : "a surplus", kindName(kind)));
}

void checkSide(const CardMeaning& card, int side) {
    const AreaKind sideKind = card.sideKind(side);
    // Without this test the counts below would all want zero, and a bare side would pass.
    if (sideKind == None) throw CardMistake(fmt::format("side {} has no forest, river or field", side));
    for (const AreaKind kind : {Forest, River, Field})
        checkCount(card, kind, {side}, kind == sideKind);
    // A river side needs one hut and one field on each bank; a forest or field side must have none
    // of these.
    checkCount(card, Hut, {side}, sideKind == River);
    checkCount(card, Field, {side, SidePart::PreviousBank}, sideKind == River);
    checkCount(card, Field, {side, SidePart::NextBank}, sideKind == River);
}

/// A hut area is either one river, or a lake in which each of its rivers ends.
void checkWater(const CardMeaning& card, const PieceMeaning& hut) {
    const bool isLake = hut.has(FeatureTag::Lake);
    for (const Reach reach : hut.reaches) {
        // The lookup needs checkSide to have passed: it allows a hut only on river sides, which
        // have exactly one river. For a lake on sides 0 and 1, rivers {0} and {1} pass, while a
        // single river {0, 1} is refused.
        const PieceMeaning& river = card.pieces[card.pieceAt(River, reach)];
        if (isLake && river.reaches.size() > 1)
            throw CardMistake(fmt::format("{} must end in the lake", river.name()));
        if (!isLake && river.reaches != hut.reaches)
            throw CardMistake(
                fmt::format("{} has no Lake, so it must reach the sides of {}", hut.name(), river.name()));
    }
    if (!isLake && hut.has(FeatureTag::Fish))
        throw CardMistake(fmt::format("{} has no Lake, so its Fish belongs to the river", hut.name()));
}

void checkAtMostOne(const CardMeaning& card, FeatureTag tag) {
    std::ptrdiff_t found = 0;
    for (const PieceMeaning& piece : card.pieces)
        found += std::count(piece.features.begin(), piece.features.end(), tag);
    if (found > 1) throw CardMistake(fmt::format("there is more than one {}", tagText(tag)));
}

/// When two pieces of a card join, the first stands for the area, and only its own features are looked at.
void checkOnFirstPiece(const CardMeaning& card, AreaKind kind, FeatureTag tag) {
    // With at most one such tag on the whole card, the loop only has to find it on a later piece
    // of `kind`.
    checkAtMostOne(card, tag);
    bool isFirst = true;
    for (const PieceMeaning& piece : card.pieces) {
        if (piece.kind != kind) continue;
        if (!isFirst && piece.has(tag))
            throw CardMistake(fmt::format("{} has a {}, so it must be the card's first {}", piece.name(),
                                          tagText(tag), kindName(kind)));
        isFirst = false;
    }
}

// `side` must be 0 or 1, as the sum does not wrap round.
bool joinsOppositeSides(const PieceMeaning& piece, int side) {
    return piece.has(Reach{side}) && piece.has(Reach{side + 2});
}

// Both orders of a pair are visited, so `down` is tested only for sides 0 and 2 and `across` for 1
// and 3. Equal reaches are skipped, or a forest on all four sides would cross itself.
void checkNoCrossing(const CardMeaning& card) {
    for (const PieceMeaning& down : card.pieces)
        for (const PieceMeaning& across : card.pieces)
            if (down.reaches != across.reaches && down.kind != Field && across.kind != Field &&
                joinsOppositeSides(down, 0) && joinsOppositeSides(across, 1))
                throw CardMistake(fmt::format("{} and {} cross", down.name(), across.name()));
}

} // namespace

void checkMeaning(const CardMeaning& card) {
    for (const PieceMeaning& piece : card.pieces)
        checkPiece(piece);
    for (int side = 0; side < sideCount; ++side)
        checkSide(card, side);
    for (const PieceMeaning& piece : card.pieces)
        if (piece.kind == Hut) checkWater(card, piece);
    checkNoCrossing(card);
    checkAtMostOne(card, FeatureTag::Lake);
    checkOnFirstPiece(card, Field, FeatureTag::LittleTrap);
    checkOnFirstPiece(card, Field, FeatureTag::Stonhang);
    checkOnFirstPiece(card, Hut, FeatureTag::Boat);
}

} // namespace Tessavon
