#include "cards/paint/ground_picture.h"
// PENDING(cards): paint.
namespace Tessavon {
std::array<Sprite, sideCount> groundSprites(const Terrain&, AreaKind, int) {
    return {};
}
} // namespace Tessavon
