/*
 * Converts outlines between points and JSON texts, and builds the two shapes a piece record can
 * take. A merged piece is recognised purely by its first path holding a single text, so `merged`
 * and `isMerged` must change together.
 */
#include "state/records/piece_records.h"

#include "state/records/checks.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Tessavon::records {
namespace {

/// Parses its numbers as floats: a detour through double can round the other way.
using FloatJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

Vec2 parsePoint(const std::string& text) {
    // Malformed text yields a discarded value instead of a parser exception. That value is not an
    // object, so the next test turns it into a `FormatError` before any member is looked up.
    FloatJson point = FloatJson::parse(text, nullptr, /*allow_exceptions=*/false);
    require(point.is_object() && point["x"].is_number() && point["y"].is_number(), "elementCollider",
            "holds a text that is no point");
    return {point["x"].get<float>(), point["y"].get<float>()};
}

} // namespace

ElementCollider ElementCollider::fromPoints(std::span<const Vec2> points) {
    ElementCollider path;
    // With no precision given, fmt writes the shortest digits that read back to the same float, so
    // 0.1f becomes 0.1.
    for (const Vec2 point : points)
        path.elementCollider.push_back(fmt::format(R"({{"x":{},"y":{}}})", point.x, point.y));
    return path;
}

std::vector<Vec2> ElementCollider::points() const {
    std::vector<Vec2> parsed;
    parsed.reserve(elementCollider.size());
    for (const std::string& text : elementCollider)
        parsed.push_back(parsePoint(text));
    return parsed;
}

PathsCollider PathsCollider::present() {
    PathsCollider piece;
    piece.gameplay = piece.typegameplay = std::vector<int>();
    piece.posgamerX = piece.posgamerY = std::vector<float>();
    piece.clossed = {false};
    piece.special.emplace();
    return piece;
}

// The text "0" only fills the slot: it is valid JSON but no object, so calling `points` on this
// path would throw.
PathsCollider PathsCollider::merged() {
    return {.pathsCollider = {ElementCollider{{"0"}}}};
}

bool PathsCollider::isMerged() const {
    return !pathsCollider.empty() && pathsCollider.front().elementCollider.size() == 1;
}

} // namespace Tessavon::records
