/*
 * Gives a picture the sprite of the artwork object that bears its name, and adjusts its brightness
 * during scoring and results. The search relies on `SetName` having altered the object's own name
 * first, or it could find the picture itself.
 */
#include "board/sprite_coll.h"

#include "board/turn_controller.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "platform/log.h"
#include "state/base.h"
#include "state/settings.h"

#include <cmath>

namespace Tessavon {
namespace {

constexpr float brighteningSpeed = 0.75F;

} // namespace

void SpriteColl::onEnable() {
    FindSprite();
    // `UpdateSpriteColl` uses the renderer without a test, so a picture without one must not
    // subscribe.
    if (renderer) updates_ = Base.UpdateSpriteColl.subscribe([this] { UpdateSpriteColl(); });
}

void SpriteColl::ResetName() {
    if (names.empty()) SetName();
}

void SpriteColl::SetName() {
    names = object().name();
    object().setName(names + "()");
}

void SpriteColl::ReturnName() {
    object().setName(std::exchange(names, {}));
}

void SpriteColl::FindSprites() {
    if (!copyArtwork()) platform::logWarning("The scene has no artwork called \"" + names + "\"");
}

bool SpriteColl::copyArtwork() {
    const Object* artwork = names.empty() ? nullptr : engine::world().objects.findByName(names);
    const auto* source = artwork ? artwork->find<engine::SpriteRenderer>() : nullptr;
    // Nothing has been changed by this point, so a picture without artwork keeps its own sprite
    // and place.
    if (!source) return false;
    if (renderer) {
        renderer->sprite = source->sprite;
        object().setLocalPosition(artwork->localPosition());
    } else if (auto* image = object().find<engine::ui::Image>()) {
        image->sprite = source->sprite;
    }
    return true;
}

void SpriteColl::UpdateSpriteColl() {
    const bool scoring = Base.Stages == Stage::ScoreAreas;
    if (!scoring && Base.Stages != Stage::Results) return;
    Color& color = renderer->color;
    if (!close) {
        // The colour is the square of a brightness level, hence the root: 0.5625 is level 0.75,
        // which climbs to 1 in a third of a second.
        color = Color::grey(std::min(std::sqrt(color.r) + brighteningSpeed * engine::frameTime(), 1.0F));
    } else if (!scoring || Settings.AnimationColliders) {
        // The results always follow the board's level, while scoring does so only if the setting
        // allows it.
        const float level = controller().sizealpha;
        color = Color::grey(level * level);
    }
}

void pickOut(const Pictures& pictures, bool picked) {
    for (const Ref<SpriteColl>& picture : pictures)
        picture->close = !picked;
}

} // namespace Tessavon
