#include "board/find_sprite.h"

#include "board/sprite_coll.h"
#include "engine/world.h"

namespace Tessavon {

// All pictures give up their names before the first search, or it might find a picture for the artwork.
void FindSprite::FindSprites() {
    const Pictures pictures = engine::world().objects.findByTag<SpriteColl>(pictureTag);
    for (const Ref<SpriteColl>& picture : pictures)
        picture->SetName();
    for (const Ref<SpriteColl>& picture : pictures)
        picture->FindSprites();
    for (const Ref<SpriteColl>& picture : pictures)
        picture->ReturnName();
}

} // namespace Tessavon
