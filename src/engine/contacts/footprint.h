#pragma once

#include "engine/contacts/outline.h"

namespace engine {

/// Shapes nearer to each other than this touch.
inline constexpr float touchDistance = 0.02F;

/// What a collider covers in the world: a patch for each path or circle, made of convex parts.
class Footprint {
public:
    struct Patch {
        /// Includes half the touch distance.
        Rect bounds;
        std::size_t firstPart;
        std::size_t endPart;
    };

    void clear();
    void add(const Outline& outline, const Pose& pose);
    void addCircle(Vec2 centre, float radius);

    const std::vector<Patch>& patches() const { return patches_; }
    bool touches(const Footprint& other) const;
    /// Whether one patch of this footprint touches one of the other.
    bool touches(const Patch& own, const Footprint& other, const Patch& theirs) const;

private:
    /// A triangle or a single point, thickened by a radius.
    struct Convex {
        Rect bounds;
        std::array<Vec2, 3> corners;
        int cornerCount;
        float radius;

        bool touches(const Convex& other) const;
    };

    void addPart(const std::array<Vec2, 3>& corners, int cornerCount, float radius);
    void closePatch(std::size_t firstPart);

    std::vector<Patch> patches_;
    std::vector<Convex> parts_;
};

} // namespace engine
