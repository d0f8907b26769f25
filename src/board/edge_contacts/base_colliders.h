#pragma once

#include "board/edge_contacts/colliders_2d.h"

namespace Tessavon {

/// The registered colliders of one layer.
struct TypeCol {
    List<Ref<Colliders2D>> colliders;
    int layer = 0;
};

/// Finds the pieces that touch along a side from their edges on the grid alone, without the engine's
/// contacts.
namespace BaseColliders {

/// The world's groups, in the order in which their layers were first registered.
List<TypeCol>& layer();

/// Whether two layers may touch. Both are counted from layer 8.
bool GetTouchCollision(int layer1, int layer2);

/// The groups need no setting up.
inline void Initialize() {}

/// Tells both colliders of each touching pair, once, and logs "comparisons | colliders | groups". A collider
/// that a callback removes takes no further part.
void IsTouch();

/// A point of the object's own frame in board coordinates. Scale plays no part in these conversions.
Vec2 GlobalVector(const Object& obj, float x, float y);
/// A point of the frame of `from` in the frame of `to`, as if neither were turned.
Vec2 ConversionGlobalVector(const Object& from, const Object& to, float x, float y);
/// A point of the frame of `from` in the frame of `to`.
Vec2 ConversionVector(const Object& from, const Object& to, float x, float y);
float Distance(float x1, float y1, float x2, float y2);

} // namespace BaseColliders
} // namespace Tessavon
