/*
 * Tests a loaded table for values that contradict each other or lie out of range, before anything
 * is built from it. `Cards::check` goes from the seats to the placed cards, then down through each
 * card's pieces to their outlines, figures and markers. The first fault throws and ends the whole
 * check. Several tests rely on earlier ones, so their order matters.
 */
#include "state/records/saved_game_record.h"

#include "state/records/checks.h"

namespace Tessavon::records {
namespace {

/// Well beyond any table, and beyond the places off it where unused markers wait.
constexpr double farthest = 100'000;

void requirePosition(float x, float y, std::string_view member) {
    requireWithin(x, -farthest, farthest, member);
    requireWithin(y, -farthest, farthest, member);
}

// Spans let vectors and fixed arrays share this test. The lengths are compared first because the
// loop indexes `ys` by the size of `xs`.
void requirePositions(std::span<const float> xs, std::span<const float> ys, std::string_view member) {
    requireLength(ys, xs.size(), member);
    for (std::size_t i = 0; i < xs.size(); ++i)
        requirePosition(xs[i], ys[i], member);
}

void checkOutline(const std::vector<ElementCollider>& paths) {
    require(!paths.empty(), "pathsCollider", "is empty");
    for (const ElementCollider& path : paths) {
        // Fewer than three points enclose no area. A first path with one text never gets here, as
        // `isMerged` already claimed the piece.
        require(path.elementCollider.size() >= 3, "elementCollider", "is no outline");
        // Parsing is itself a test: `points` throws for a text that is no point.
        for (const Vec2 point : path.points())
            requirePosition(point.x, point.y, "elementCollider");
    }
}

void checkFigures(const PathsCollider& piece, int lastSeat) {
    // Must come first, since the lines below dereference these optional lists.
    require(piece.gameplay && piece.typegameplay && piece.posgamerX && piece.posgamerY, "pathsCollider",
            "lacks its figures");
    requireLength(*piece.typegameplay, piece.gameplay->size(), "typegameplay");
    requireLength(*piece.posgamerX, piece.gameplay->size(), "posgamerX");
    requireAllWithin(*piece.gameplay, 0, lastSeat, "gameplay");
    // Also compares the length of `posgamerY` with `posgamerX`, which completes the match of all
    // four lists.
    requirePositions(*piece.posgamerX, *piece.posgamerY, "posgamer");
    requireAllWithin(piece.NomberPlayer, -largestCount, largestCount, "NomberPlayer");
}

void checkPiece(const PathsCollider& piece, int lastSeat) {
    // Merged pieces lack the figure lists and a real outline, so the tests below would refuse
    // them.
    if (piece.isMerged()) return;
    checkOutline(piece.pathsCollider);
    checkFigures(piece, lastSeat);
    // A missing flag list passes, but an empty one does not.
    requireItems(piece.clossed, 1, "clossed");
    if (!piece.special) return;
    for (const Specical& marker : *piece.special) {
        requireWithin(marker.specialgameplay, 0, lastSeat, "specialgameplay");
        requirePosition(marker.specialposgamerX, marker.specialposgamerY, "specialposgamer");
    }
}

void checkSeats(const Cards& game) {
    // Tested before its uses below, as it sets the bounds for them. For 3 players `totalplayer` is
    // 2, so `gamerplay` may be 0 to 2 and `partScore` needs 3 entries.
    requireWithin(game.totalplayer, minPlayers - 1, seatCount - 1, "totalplayer");
    requireWithin(game.gamerplay, 0, game.totalplayer, "gamerplay");
    requireLength(game.partScore, game.totalplayer + 1, "partScore");
    for (const ScorePart& parts : game.partScore)
        requireAllWithin(parts.partScore, -largestCount, largestCount, "partScore");
    requireAllWithin(game.Score, -largestCount, largestCount, "Score");
    requireAllWithin(game.GamerField, 0, largestCount, "GamerField");
    requireAllWithin(game.FreeGamer, 0, largestCount, "FreeGamer");
    requireAllWithin(game.FreeHut, 0, largestCount, "FreeHut");
    requirePositions(game.posLastCardX, game.posLastCardY, "posLastCard");
    requirePositions(game.posLastBonusCardX, game.posLastBonusCardY, "posLastBonusCard");
}

void checkPlacedCards(const Cards& game) {
    // The start card is always laid, so an empty table is a fault. The upper limit keeps each
    // card's index inside the position and rotation arrays, which have `maxCards` slots.
    require(!game.cards.empty() && game.cards.size() <= Cards::maxCards, "cards", "has the wrong length");
    requireLength(game.nameCards, game.cards.size(), "nameCards");
    requireLength(game.nombercard, game.cards.size(), "nombercard");
    requireAllWithin(game.nombercard, 0, largestCount, "nombercard");
    // Covers all 500 slots, including those past the last placed card, so unused ones must hold
    // finite, in-range numbers too.
    requirePositions(game.poscardX, game.poscardY, "poscard");
    requireAllWithin(game.rotZ, -farthest, farthest, "rotZ");
    for (const ConstantCollider& card : game.cards)
        for (const PathsCollider& piece : card.constantCollider)
            checkPiece(piece, game.totalplayer);
}

} // namespace

void Cards::check() const {
    // Runs first because `checkPlacedCards` uses `totalplayer` as the highest seat a figure or
    // marker may name.
    checkSeats(*this);
    checkPlacedCards(*this);
    requirePositions(posfreecellX, posfreecellY, "posfreecell");
    requirePositions(posAnimalX, posAnimalY, "posAnimal");
    requirePosition(posCameraX, posCameraY, "posCamera");
    // Zero is excluded here, which the inclusive `requireWithin` could not express; NaN fails as
    // well.
    require(orthographicSize > 0 && orthographicSize <= farthest, "orthographicSize", "is out of range");
}

} // namespace Tessavon::records
