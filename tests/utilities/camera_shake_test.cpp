/*
 * Checks that CameraShake moves its object about a rest position, within a bound that shrinks to
 * zero and only along the chosen axes. Offsets are read straight after Shake as well as after each
 * frame, so the first displacement must come from the call itself.
 */
#include "utilities/camera_shake.h"
#include "utilities_fixture.h"

#include <glm/geometric.hpp>

namespace Utilities {
namespace {

using engine::Vec3;

class Shaking : public UtilitiesTest {
protected:
    Vec3 offset() const { return camera.localPosition() - rest; }

    const Vec3 rest{1, 2, -10};
    engine::Object& camera = create().setLocalPosition(rest);
    CameraShake& shake = camera.add<CameraShake>();
};

// The second Shake starts while the camera is displaced; ending at offset zero proves that it did
// not take that displaced position as its rest.
TEST_F(Shaking, FadesOutAroundTheFirstRestPositionAndLeavesTheGamesSourceAlone) {
    engine::Random untouched = world.random;
    shake.Shake(1, 5);
    runFrames(3);
    shake.Shake(1, 2);
    for (float left = 1 - frameSeconds; left > 0; left -= frameSeconds) {
        EXPECT_THAT(glm::length(offset()), testing::AllOf(testing::Gt(0), testing::Le(2 * left)));
        runFrames(1);
    }
    EXPECT_EQ(offset(), Vec3(0));
    EXPECT_EQ(world.random.bits(), untouched.bits());
}

TEST_F(Shaking, MovesOnlyTheAxesOfItsMode) {
    shake.Shake(0, 5);
    EXPECT_EQ(offset(), Vec3(0));
    const std::pair<ShakeMode, Vec3> cases[] = {
        {ShakeMode::OnlyX, {1, 0, 0}}, {ShakeMode::OnlyY, {0, 1, 0}}, {ShakeMode::OnlyZ, {0, 0, 1}},
        {ShakeMode::XY, {1, 1, 0}},    {ShakeMode::XZ, {1, 0, 1}},    {ShakeMode::XYZ, {1, 1, 1}},
    };
    for (const auto& [mode, moved] : cases) {
        shake.Shake(1, 5, mode);
        // The sign's absolute value is 1 on each displaced axis and 0 elsewhere.
        EXPECT_EQ(glm::abs(glm::sign(offset())), moved);
    }
}

} // namespace
} // namespace Utilities
