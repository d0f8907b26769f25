/*
 * Lays small polygons in an empty world and checks which of them touch, which edges they keep, and
 * what the sweep in BaseColliders::IsTouch reports. A test piece notes its partners' names in the
 * order they come, so a string such as bcd tells who was reported and in what order.
 */
#include "board/edge_contacts/base_colliders.h"
#include "engine/contacts/collider.h"
#include "engine/world.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

constexpr int sideMarker = 8;
constexpr int forest = 10;
constexpr int river = 11;

// Counterclockwise, with sides of 1, so squares laid 1 apart share a side.
const std::vector<Vec2> square{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};

struct Piece final : Colliders2D {
    void OnColliders(Colliders2D& col) override {
        partners += col.object().name();
        // Runs after the name is noted, so a partner that the callback removes is still in the
        // list.
        if (then) then(col);
    }

    std::string partners;
    std::function<void(Colliders2D&)> then;
};

class EdgeContacts : public testing::Test {
protected:
    Piece& lay(std::string name, int layer, Vec2 place, float angle = 0, std::vector<Vec2> outline = square) {
        Object& object = world.objects.create(std::move(name));
        object.setLayer(layer).setPosition({place, 0}).setAngle(angle);
        object.add<engine::PolygonCollider>(engine::Outline(std::move(outline)));
        auto& piece = object.add<Piece>();
        piece.Initialize();
        return piece;
    }

    support::LogWatch log;
    engine::World world{1};
};

TEST_F(EdgeContacts, PiecesTouchAtASideOrACornerButNotAcrossAGap) {
    // The centre square reaches from -0.5 to 0.5. One at (1, 1) meets it at the corner (0.5, 0.5),
    // while one at (1, 1.1) starts at y 0.6 and leaves a gap of 0.1.
    const struct {
        Vec2 place;
        float angle;
        bool touches;
    } cases[] = {
        {{1, 0}, 0, true},  {{0, -1}, 90, true},  {{1, 1}, 180, true},
        {{2, 0}, 0, false}, {{1, 1.1}, 0, false}, {{1.1, 3}, 0, false},
    };
    const Piece& centre = lay("centre", forest, {0, 0});
    for (const auto& [place, angle, touches] : cases)
        EXPECT_EQ(centre.IsTouch(lay("other", forest, place, angle)), touches) << place.x << ", " << place.y;
    EXPECT_FALSE(centre.IsTouch(lay("clockwise", forest, {0, 2}, 0, {square.rbegin(), square.rend()})));
}

TEST_F(EdgeContacts, OnlyEdgesOnTheGridAreKept) {
    // Turned by 90 degrees and moved, (0.499, -0.3) lands at (3.3, 0.499), which is kept as (3.3,
    // 0.5). That edge runs on to x 2.8, hence the length of 0.5.
    Piece& piece = lay("strip", forest, {3, 0}, 90, {{0.25, -0.3}, {0.499, -0.3}, {0.502, 0.2}, {0.25, 0.3}});
    ASSERT_EQ(piece.paths.count(), 1);
    EXPECT_EQ(piece.paths[0].v1, Vec2(3.3F, 0.5F));
    EXPECT_NEAR(piece.paths[0].length, 0.5, 1e-5);
    piece.RemovePath(piece.paths[0]);
    EXPECT_THAT(piece.paths, testing::IsEmpty());
}

TEST_F(EdgeContacts, TheSweepReportsEachPairOfLayersThatTouchOnce) {
    const Piece& a = lay("a", forest, {0, 0});
    const Piece& b = lay("b", forest, {1, 0});
    const Piece& r = lay("r", river, {0, 1});
    const Piece& m = lay("m", sideMarker, {-1, 0});
    const Piece& stray = lay("s", 0, {0, -1});
    // a and r share a side, and b and r a corner, yet forest and river are not reported to each
    // other. The marker m is paired with both layers, the stray on layer 0 with nobody.
    BaseColliders::IsTouch();
    EXPECT_EQ(a.partners, "bm");
    EXPECT_EQ(b.partners, "a");
    EXPECT_EQ(r.partners, "m");
    EXPECT_EQ(m.partners, "ar");
    EXPECT_EQ(stray.partners, "");
    EXPECT_EQ(log.take(" | 5 | 4"), 1);
}

TEST_F(EdgeContacts, ACallbackMayRemoveCollidersWithoutOthersBeingSkipped) {
    Piece& a = lay("a", forest, {0, 0});
    Piece& b = lay("b", forest, {1, 0});
    const Piece& c = lay("c", forest, {0, 1});
    lay("d", forest, {-1, 0});
    a.then = [&](Colliders2D& col) {
        if (&col == &b) b.setEnabled(false);
        if (col.object().name() == "d") col.object().destroy();
    };
    BaseColliders::IsTouch();
    EXPECT_EQ(a.partners, "bcd");
    // c also meets b and d at corners, but b is disabled and d destroyed before those pairs are
    // reported.
    EXPECT_EQ(c.partners, "a");
    EXPECT_EQ(log.take("OnDisable b"), 1);
    EXPECT_EQ(log.take(" | 2 | 1"), 1);

    a.then = nullptr;
    b.setEnabled(true);
    BaseColliders::IsTouch();
    EXPECT_EQ(c.partners, "aab");
}

TEST_F(EdgeContacts, PointsAreConvertedBetweenFrames) {
    const Object& from = lay("from", forest, {2, 0}, 90).object();
    const Object& to = lay("to", forest, {0, 1}, 180).object();
    // The point (3, 0) in the first frame lies at (2, 3) in the world. Less (0, 1) that is (2, 2),
    // and undoing the 180 degrees gives (-2, -2).
    EXPECT_EQ(BaseColliders::ConversionVector(from, to, 3, 0), Vec2(-2, -2));
    // Here the angles play no part: (3, 0) + (2, 0) - (0, 1) = (5, -1).
    EXPECT_EQ(BaseColliders::ConversionGlobalVector(from, to, 3, 0), Vec2(5, -1));
}

} // namespace
} // namespace Tessavon
