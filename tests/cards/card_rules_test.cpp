/*
 * Holds every card of every set to the geometry that the board relies on: outlines, sides, figure
 * spots, features and pictures. The test builds one Inspection for each card, which lays the card
 * in a small world of its own, and runs each check over the indices of the matching list. The
 * checks compare what the card's data lists with what its colliders really touch, using probe
 * shapes made on the spot.
 */
#include "cards/card_sets.h"
#include "cards/contact_layout.h"
#include "laid_card.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using engine::CircleCollider;
using engine::Collider;
using engine::Outline;
using engine::PolygonCollider;
using testing::UnorderedElementsAreArray;

/// Colliders nearer to each other than this touch.
constexpr float touchDistance = 0.02F;
/// What outlines keep from the border and from each other.
constexpr float clearance = 0.05F;
/// Figures whose spots are this far apart can be told apart by a finger.
constexpr float tapDistance = 0.18F;

Vec2 neighbourAt(int side) {
    // The middle of a side lies half a card from the centre, so twice that is the centre of the
    // next cell.
    return sidePoint(side, 0) * 2.F;
}

// The order matters: a pair listed as (a, b) is not found as (b, a), so callers pass the marker's
// layer first.
bool meet(int layer, int other) {
    const auto pairs = meetingLayers();
    return std::count(pairs.begin(), pairs.end(), std::pair(layer, other)) > 0;
}

/// Holds one card to the rules that the board relies on.
class Inspection {
public:
    explicit Inspection(const CardTemplate& card) : card_(card), laid_(world_, card) {}

    void checkOutline(int index) {
        const PieceTemplate& piece = card_.pieces[index];
        // The comparison relies on the order of the enumerators: kinds after River, such as Hut
        // and Field, are never ends.
        const bool isEnd = piece.reaches.size() == 1 && piece.kind <= AreaKind::River;
        EXPECT_EQ(piece.outline.size() == 3, isEnd) << "only an end is a triangle";
        EXPECT_TRUE(isSimple(piece.outline)) << "the outline crosses itself";
        EXPECT_THAT(markersTouching(index), UnorderedElementsAreArray(markersWanted(piece)));
        for (int side = 0; side < sideCount; ++side)
            checkBorder(index, side);
        // Two outlines that do not cross are nearest at a corner of one of them. Measuring the
        // other's corners here is enough, because the same check runs with the roles exchanged.
        for (int other = 0; other < std::ssize(card_.pieces); ++other) {
            if (other == index || card_.pieces[other].kind != piece.kind) continue;
            EXPECT_FALSE(laid_.outline(index).touches(laid_.outline(other)));
            for (const Vec2 corner : card_.pieces[other].outline)
                EXPECT_TRUE(keepsClearOf(index, corner)) << "too near piece " << other;
        }
    }

    /// A river side has its river, its hut area and a field on each bank; another side one piece of its kind.
    void checkSide(int side) {
        using enum SidePart;
        const AreaKind kind = card_.sides.at(side);
        std::vector<std::pair<AreaKind, SidePart>> wanted{{kind, Whole}};
        if (kind == AreaKind::River)
            wanted.insert(
                wanted.end(),
                {{AreaKind::Hut, Whole}, {AreaKind::Field, PreviousBank}, {AreaKind::Field, NextBank}});
        std::vector<std::pair<AreaKind, SidePart>> found;
        for (const PieceTemplate& piece : card_.pieces)
            for (const Reach reach : piece.reaches)
                if (reach.side == side) found.emplace_back(piece.kind, reach.part);
        // The match counts duplicates too: a river side needs exactly four entries, and a second
        // river or a missing bank fails.
        EXPECT_THAT(found, UnorderedElementsAreArray(wanted));
    }

    void checkSpot(int index) {
        const PieceTemplate& piece = card_.pieces[index];
        // Only tutorial cards may have pieces without a spot.
        if (!piece.spot) {
            EXPECT_EQ(card_.set, CardSetId::Tutorial) << "no spot";
            return;
        }
        EXPECT_TRUE(isInsideCard({*piece.spot, figureRadius}));
        EXPECT_TRUE(laid_.outline(index).touches(circle({*piece.spot, figureRadius})))
            << "spot off its piece";
        // Looks only at earlier pieces, so each pair is measured once over all calls.
        for (int other = 0; other < index; ++other) {
            const auto& otherSpot = card_.pieces[other].spot;
            if (otherSpot) {
                EXPECT_GE(glm::distance(*piece.spot, *otherSpot), tapDistance);
            }
        }
    }

    void checkFeature(int index) {
        const FeatureTemplate& feature = card_.features[index];
        const ContactCircle shape{feature.position, feature.radius};
        const auto owners = piecesListing(&PieceTemplate::features, index);
        const auto takes = [&feature](AreaKind kind) { return takesTag(kind, feature.tag); };
        // Must stop here when no piece lists the feature, since owners.front() below needs an
        // element.
        ASSERT_FALSE(owners.empty());
        EXPECT_TRUE(isInsideCard(shape));
        // Both ways are checked: a piece that can take the tag and is touched must list the
        // feature, and one that lists it must be touched.
        EXPECT_EQ(laid_.touchedBy(circle(shape), takes), owners);
        using enum FeatureTag;
        // Features with these tags must belong to the first piece of its kind on the card.
        if (feature.tag == LittleTrap || feature.tag == Boat || feature.tag == Stonhang) {
            EXPECT_EQ(owners.front(), firstPieceOf(card_.pieces[owners.front()].kind));
        }
        if (feature.tag == Stonhang) {
            // Here the feature must also reach the figure spots of its owners, and of no other
            // piece.
            EXPECT_EQ(spotsTouching(circle(shape)), owners);
        }
    }

    void checkPicture(int index) {
        const PictureTemplate& picture = card_.pictures[index];
        EXPECT_TRUE(isInsideCard(picture.circle));
        // Unlike a feature, a picture counts for pieces of every kind that its circle touches.
        EXPECT_EQ(laid_.touchedBy(circle(picture.circle), [](AreaKind) { return true; }),
                  piecesListing(&PieceTemplate::pictures, index));
        EXPECT_GE(picture.sortingOrder, 0);
        EXPECT_LT(picture.sortingOrder, sortingOrderCount);
    }

private:
    template <class Shape, class... Arguments>
    const Collider& make(Arguments... arguments) {
        // Nothing here removes a probe; they stay in world_, which lasts as long as the inspection
        // of one card.
        return world_.objects.create("probe").setActive(false).add<Shape>(arguments...);
    }
    const Collider& circle(const ContactCircle& shape) {
        return make<CircleCollider>(shape.radius, shape.centre);
    }

    /// So far inside that it touches nothing on a neighbouring card.
    static bool isInsideCard(const ContactCircle& shape) {
        // With a radius of 0.05, a centre at 0.40 gives 0.47 and passes, while one at 0.44 gives
        // 0.51 and fails.
        return std::max(std::abs(shape.centre.x), std::abs(shape.centre.y)) + shape.radius + touchDistance <
               0.5F;
    }

    static bool isSimple(const std::vector<Vec2>& path) {
        // Twice the signed area of the triangle: its sign tells on which side of the line the
        // point lies, and 0 means on it.
        const auto turn = [](Vec2 from, Vec2 to, Vec2 point) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        for (std::size_t first = 0; first < path.size(); ++first)
            for (std::size_t second = 0; second < first; ++second) {
                const Vec2& a = path[first];
                const Vec2& b = path[(first + 1) % path.size()];
                const Vec2& c = path[second];
                // Needs no wrap-around, because second is less than first and so is never the last
                // corner.
                const Vec2& d = path[second + 1];
                // Two edges cross if each has its ends on opposite sides of the other.
                // Neighbouring edges share a corner, which makes a product 0, and the small
                // threshold keeps rounding from turning that into a crossing.
                if (turn(a, b, c) * turn(a, b, d) < -1e-10F && turn(c, d, a) * turn(c, d, b) < -1e-10F)
                    return false;
            }
        return true;
    }

    bool keepsClearOf(int piece, Vec2 point) {
        // The radius is 0.05 - 0.02 - 0.001 = 0.029. As shapes touch from 0.02 away, a point
        // nearer than about 0.049 fails, and one at exactly 0.05 passes despite rounding.
        return !laid_.outline(piece).touches(circle({point, clearance - touchDistance - 0.001F}));
    }

    /// A piece lies on the border along its stretches, and keeps clear of the rest.
    void checkBorder(int index, int side) {
        const PieceTemplate& piece = card_.pieces[index];
        // Samples the side every 0.05 from one corner at -0.5 to the other at 0.5.
        for (int step = -10; step <= 10; ++step) {
            const float t = static_cast<float>(step) / 20;
            float gap = 1;
            for (const Reach reach : piece.reaches) {
                const Stretch stretch = borderStretch(piece.kind, reach.part);
                // The distance to the nearest stretch, negative within it. For a stretch from -0.1
                // to 0.1, t = 0.05 gives -0.05 and t = 0.15 gives 0.05. It stays 1 if the piece
                // has no stretch on this side.
                if (reach.side == side) gap = std::min(gap, std::max(stretch.from - t, t - stretch.to));
            }
            // Just beside a stretch the outline may still be near, so nothing is asked there.
            if (gap > 0.001F && gap < clearance - 0.001F) continue;
            EXPECT_EQ(keepsClearOf(index, sidePoint(side, t)), gap > 0.001F)
                << "side " << side << " at " << t;
        }
    }

    /// The markers of the four cells around the card, each named as if it were the card's own.
    std::vector<std::string> markersTouching(int piece) {
        std::vector<std::string> names;
        for (int side = 0; side < sideCount; ++side) {
            // The neighbour across side 1 touches the card with its own side 3.
            const auto& [main, subs] = sideMarkerShapes((side + 2) % sideCount);
            // The cell's side runs the other way round.
            const std::pair<const MarkerShape&, const char*> markers[] = {
                {main, ""}, {subs[0], "1"}, {subs[1], "0"}, {subs[2], "2"}};
            for (const auto& [marker, suffix] : markers) {
                // Markers for other kinds lie along the same side, and without this test they
                // would be named as well.
                if (!meet(marker.layer, layerOf(card_.pieces[piece].kind))) continue;
                const Outline shape = Outline(marker.outline).reframed({neighbourAt(side), 0}, {});
                if (laid_.outline(piece).touches(make<PolygonCollider>(shape)))
                    names.push_back(std::to_string(side) + suffix);
            }
        }
        return names;
    }

    static std::vector<std::string> markersWanted(const PieceTemplate& piece) {
        std::vector<std::string> names;
        names.reserve(piece.reaches.size());
        for (const Reach reach : piece.reaches)
            names.push_back(reachName(reach) + (piece.kind == AreaKind::Hut ? "2" : ""));
        return names;
    }

    std::vector<int> piecesListing(std::vector<int> PieceTemplate::*list, int index) const {
        std::vector<int> owners;
        for (int piece = 0; piece < std::ssize(card_.pieces); ++piece) {
            const auto& listed = card_.pieces[piece].*list;
            // A piece that lists the index twice appears twice, so a double entry shows up when
            // the lists are compared.
            owners.insert(owners.end(), std::count(listed.begin(), listed.end(), index), piece);
        }
        return owners;
    }

    std::vector<int> spotsTouching(const Collider& shape) {
        std::vector<int> pieces;
        for (int piece = 0; piece < std::ssize(card_.pieces); ++piece) {
            const auto& spot = card_.pieces[piece].spot;
            if (spot && shape.touches(circle({*spot, figureRadius}))) pieces.push_back(piece);
        }
        return pieces;
    }

    int firstPieceOf(AreaKind kind) const {
        int piece = 0;
        // Has no bound of its own: the caller passes the kind of a piece on this card, so the
        // search ends.
        while (card_.pieces[piece].kind != kind)
            ++piece;
        return piece;
    }

    // Declared before laid_, which is built in this world and must be destroyed before it.
    engine::World world_{1};
    const CardTemplate& card_;
    LaidCard laid_;
};

TEST(CardRules, EveryCardKeepsEveryRule) {
    for (const CardSetId set : allCardSets())
        for (const CardTemplate* card : cardSet(set).all()) {
            Inspection inspection(*card);
            // Uses the list only for its length; the check gets the index and looks up the part
            // itself. A failed ASSERT ends that one check, and the loop goes on.
            const auto checkEach = [&](const auto& parts, const char* what, void (Inspection::*check)(int)) {
                for (int index = 0; index < std::ssize(parts); ++index) {
                    SCOPED_TRACE(fmt::format("{}, {} {}", card->id, what, index));
                    (inspection.*check)(index);
                }
            };
            checkEach(card->sides, "side", &Inspection::checkSide);
            checkEach(card->pieces, "piece", &Inspection::checkOutline);
            checkEach(card->pieces, "spot", &Inspection::checkSpot);
            checkEach(card->features, "feature", &Inspection::checkFeature);
            checkEach(card->pictures, "picture", &Inspection::checkPicture);
        }
}

} // namespace
} // namespace Tessavon
