#include "cards/paint/feature_picture.h"
// PENDING(cards): paint.
namespace Tessavon {
std::array<Sprite, sideCount> featureSprites(const PlacedFeature&) {
    return {};
}
} // namespace Tessavon
#include "cards/card_sprite.h"
namespace Tessavon {
Sprite cardSprite(const CardTemplate&, int) {
    return {};
}
Sprite featureSprite(FeatureTag) {
    return {};
}
} // namespace Tessavon
