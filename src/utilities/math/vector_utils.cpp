/*
 * Provides averaging, rounding, angles, turning and ordering for three-component vectors. Angles
 * are brought into one half-open range, and turns go through `Matrix`, whose product with a vector
 * applies the transpose.
 */
#include "utilities/math/vector_utils.h"

#include "utilities/math/matrix.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Utilities::VectorUtils {
namespace {

using engine::Vec3;

constexpr float halfTurn = 180;

/// An angle that is not finite gives not-a-number.
float normalised(float angle) {
    const float reduced = std::remainder(angle, 2 * halfTurn);
    // `std::remainder` can give either end of the range, so 180 is folded onto -180. 190 becomes
    // -170.
    return reduced == halfTurn ? -halfTurn : reduced;
}

float squaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

/// The rotation that takes axis `from` toward axis `to`.
Matrix planeRotation(int from, int to, float radians) {
    Matrix rotation(3);
    for (int i = 0; i < 3; ++i)
        rotation(i, i) = i == from || i == to ? std::cos(radians) : 1;
    rotation(to, from) = std::sin(radians);
    rotation(from, to) = -std::sin(radians);
    return rotation;
}

Matrix rotationMatrix(glm::quat angle) {
    const glm::mat3 columns = glm::mat3_cast(angle);
    Matrix rotation(3);
    for (int row = 0; row < 3; ++row)
        rotation.SetValue(row, {columns[0][row], columns[1][row], columns[2][row]});
    return rotation;
}

} // namespace

Vec3 Midpoint(std::span<const Vec3> elements) {
    if (elements.empty()) return Vec3(0);
    return std::accumulate(elements.begin(), elements.end(), Vec3(0)) / static_cast<float>(elements.size());
}

float RoundToInterval(float value, float interval) {
    // With an interval of 0.5, 0.75 gives 1.5, then 2, then 1.
    return interval == 0 ? value : std::nearbyint(value / interval) * interval;
}

Vec3 Round(Vec3 v, float interval) {
    return {RoundToInterval(v.x, interval), RoundToInterval(v.y, interval), RoundToInterval(v.z, interval)};
}

float AngleOfReference(Vec3 v) {
    return normalised(std::atan2(v.y, v.x) / std::numbers::pi_v<float> * halfTurn);
}

float AngleOfVectors(Vec3 first, Vec3 second) {
    // Two angles in range can differ by almost a full turn: 170 - (-170) = 340 becomes -20.
    return normalised(AngleOfReference(first) - AngleOfReference(second));
}

Vec3 Multiply(Vec3 a, Vec3 b) {
    return a * b;
}

Vec3 Division(Vec3 a, Vec3 b) {
    return a / b;
}

Vec3 GetDirection(Vec3 pointStart, Vec3 pointEnd) {
    // Tested before the division, which would be 0 / 0 for coinciding points.
    if (engine::samePosition(pointStart, pointEnd)) return Vec3(0);
    return (pointStart - pointEnd) / glm::distance(pointStart, pointEnd);
}

Vec3 SetAngle(Vec3 pos, Vec3 angle) {
    enum Axis { X, Y, Z };
    // A `Matrix` applies its transpose to a vector, so it is built for the opposite turn.
    const Vec3 back = -glm::radians(angle);
    // The transpose of a product reverses its factors, so they stand in the order in which the
    // turns act: z, y, x.
    return planeRotation(X, Y, back.z) * planeRotation(Z, X, back.y) * planeRotation(Y, Z, back.x) * pos;
}

Vec3 SetAngle(Vec3 pos, glm::quat angle, bool invert) {
    const Matrix rotation = rotationMatrix(angle);
    // The transpose of a rotation is the opposite turn; inverting the matrix first cancels that.
    return (invert ? Matrix::InvertMatrix(rotation) : rotation) * pos;
}

std::vector<Vec3> SortByProximity(std::vector<Vec3>& points) {
    std::vector<Vec3> path{points.at(0)};
    points.erase(points.begin());
    while (!points.empty()) {
        const auto nearest = std::ranges::min_element(
            points, {}, [&](Vec3 point) { return squaredDistance(point, path.back()); });
        // Copied before `erase`, which invalidates the iterator. Points on the x axis at 0, 5 and
        // 2 come out as 0, 2, 5.
        path.push_back(*nearest);
        points.erase(nearest);
    }
    return path;
}

} // namespace Utilities::VectorUtils
