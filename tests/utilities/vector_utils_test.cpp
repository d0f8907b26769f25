/*
 * Checks the vector helpers on values worked out by hand, mainly at their edges: halves, half
 * turns, lengths near zero, empty input and equal distances.
 */
#include "utilities/math/rotation.h"
#include "utilities/math/vector_utils.h"
#include "utilities_fixture.h"

namespace Utilities::VectorUtils {
namespace {

using engine::Vec3;

TEST(VectorUtils, RoundsHalvesToEven) {
    EXPECT_EQ(Round({2.5, 3.5, -2.5}, 1), Vec3(2, 4, -2));
    // 0.7 / 0.25 is 2.8, which rounds to 3 steps or 0.75. An interval of 0 returns the value as it
    // is.
    EXPECT_EQ(RoundToInterval(0.7F, 0.25F), 0.75F);
    EXPECT_EQ(RoundToInterval(5.3F, 0), 5.3F);
}

// Angles lie from -180 up to but not including 180. AngleOfVectors takes the second angle from the
// first: -135 - 135 is -270, which wraps to 90.
TEST(VectorUtils, KeepsAnglesBelowAHalfTurn) {
    EXPECT_FLOAT_EQ(AngleOfReference({-1, 0, 7}), -180);
    EXPECT_FLOAT_EQ(AngleOfReference({1, -1, 0}), -45);
    EXPECT_FLOAT_EQ(AngleOfVectors({-1, 0, 0}, {0, -1, 0}), -90);
    EXPECT_FLOAT_EQ(AngleOfVectors({0, 1, 0}, {0, -1, 0}), -180);
    EXPECT_FLOAT_EQ(AngleOfVectors({-1, -1, 0}, {-1, 1, 0}), 90);
}

TEST(VectorUtils, FindsDirectionsAndMidpoints) {
    EXPECT_THAT(GetDirection({3, 0, 4}, Vec3(0)), IsNear(0.6, 0, 0.8));
    // A length this small counts as zero, so there is no direction to give.
    EXPECT_EQ(GetDirection({1e-6, 0, 0}, Vec3(0)), Vec3(0));
    EXPECT_EQ(Midpoint(std::vector<Vec3>{{1, 2, 3}, {3, 2, -3}}), Vec3(2, 2, 0));
    EXPECT_EQ(Midpoint({}), Vec3(0));
}

TEST(VectorUtils, TurnsAboutZThenYThenX) {
    EXPECT_THAT(SetAngle({1, 2, 3}, {0, 0, 90}), IsNear(-2, 1, 3));
    EXPECT_THAT(SetAngle({1, 2, 3}, {0, 90, 90}), IsNear(3, 1, 2));
    EXPECT_THAT(SetAngle({1, 2, 3}, {90, 90, 90}), IsNear(3, -2, 1));
    EXPECT_THAT(SetAngle({1, 0, 0}, rotationOf({0, 0, 90}), true), IsNear(0, 1, 0));
    // The flag false applies the inverse rotation.
    EXPECT_THAT(SetAngle({1, 0, 0}, rotationOf({0, 0, 90}), false), IsNear(0, -1, 0));
}

TEST(VectorUtils, OrdersPointsIntoAPathWhereTheFirstOfEqualsWins) {
    // From 0, the points 1 and -1 are equally near and 1 comes earlier in the list; from 2, the
    // same holds for 5 and -1.
    std::vector<Vec3> points{Vec3(0), Vec3(5), Vec3(1), Vec3(-1), Vec3(2), Vec3(1)};
    EXPECT_THAT(SortByProximity(points),
                testing::ElementsAre(Vec3(0), Vec3(1), Vec3(1), Vec3(2), Vec3(5), Vec3(-1)));
    // The first call has taken the points out of the vector, and an empty one throws.
    EXPECT_THROW(SortByProximity(points), std::out_of_range);
}

} // namespace
} // namespace Utilities::VectorUtils
