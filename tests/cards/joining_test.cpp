/*
 * Checks that the outlines of neighbouring cards touch exactly where the descriptions of the cards
 * say that pieces meet. shouldJoin works out the wanted joins from the reaches alone, everySide
 * lays the cards out as colliders, and expectJoins compares the two for one pair of cards. No
 * frame is run, as the colliders are asked directly.
 */
#include "cards/card_sets.h"
#include "laid_card.h"

#include <gtest/gtest.h>

namespace Tessavon {
namespace {

/// Whether `piece` on `side` of its card should join `other` on `otherSide` of the neighbouring card.
bool shouldJoin(const PieceTemplate& piece, int side, const PieceTemplate& other, int otherSide) {
    using enum SidePart;
    const auto has = [](const PieceTemplate& owner, Reach reach) {
        return std::count(owner.reaches.begin(), owner.reaches.end(), reach) > 0;
    };
    // Neighbours see their common side from opposite directions, so the previous bank of one lies
    // against the next bank of the other.
    for (const auto& [part, facing] :
         {std::pair(Whole, Whole), {PreviousBank, NextBank}, {NextBank, PreviousBank}})
        if (has(piece, {side, part}) && has(other, {otherSide, facing})) return true;
    return false;
}

/// A card with one of its sides turned towards another.
struct Facing {
    const CardTemplate* card;
    int side;
    LaidCard laid;
};

/// Every side of every card, turned to `direction` on `cell`.
std::vector<Facing> everySide(engine::World& world, Vec2 cell, int direction) {
    // Each quarter turn lowers the direction that a side faces by one, so side - direction turns
    // bring it to the wanted one: side 3 takes 2 turns to face 1, and side 0 takes -3 to face 3.
    // The results point to colliders in `world`, which must outlive them.
    std::vector<Facing> sides;
    for (const CardSetId set : allCardSets())
        for (const CardTemplate* card : cardSet(set).all())
            for (int side = 0; side < sideCount; ++side)
                sides.push_back({card, side, LaidCard(world, *card, cell, side - direction)});
    return sides;
}

void expectJoins(const Facing& left, const Facing& right, bool sharesSide) {
    for (int index = 0; index < std::ssize(left.card->pieces); ++index) {
        const PieceTemplate& piece = left.card->pieces[index];
        std::vector<int> wanted;
        for (int other = 0; sharesSide && other < std::ssize(right.card->pieces); ++other) {
            const PieceTemplate& otherPiece = right.card->pieces[other];
            if (otherPiece.kind == piece.kind && shouldJoin(piece, left.side, otherPiece, right.side))
                wanted.push_back(other);
        }
        // The same filter by kind as in the loop above. Both lists hold ascending indices, so they
        // can be compared whole.
        const auto isOfKind = [&piece](AreaKind kind) { return kind == piece.kind; };
        // A failed assertion leaves only this function, so the pairs that follow are still
        // checked.
        ASSERT_EQ(right.laid.touchedBy(left.laid.outline(index), isOfKind), wanted)
            << left.card->id << " side " << left.side << " piece " << index << ", " << right.card->id
            << " side " << right.side;
    }
}

TEST(CardJoining, SidesThatFitJoinExactlyThePiecesThatMeetAndCornersJoinNothing) {
    engine::World world(1);
    const auto beside = everySide(world, {1, 0}, 3);
    const auto acrossCorner = everySide(world, {1, 1}, 3);
    // Direction 1 faces the cell on the right and 3 the one on the left. Only sides of equal kind
    // are tried next to each other; across a corner nothing has to match, so there each pairing is
    // tried.
    for (const Facing& left : everySide(world, {0, 0}, 1)) {
        for (const Facing& right : beside)
            if (left.card->sides.at(left.side) == right.card->sides.at(right.side))
                expectJoins(left, right, true);
        for (const Facing& right : acrossCorner)
            expectJoins(left, right, false);
    }
}

} // namespace
} // namespace Tessavon
