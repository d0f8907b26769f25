#include "board/sprite_coll.h"

#include "board/turn_controller.h"
#include "engine/world.h"
#include "state/base.h"
#include "state/settings.h"

#include <cmath>

namespace Tessavon {
namespace {

constexpr float brighteningSpeed = 0.75F;

} // namespace

void SpriteColl::onEnable() {
    updates_ = Base.UpdateSpriteColl.subscribe([this] { UpdateSpriteColl(); });
}

void SpriteColl::UpdateSpriteColl() {
    const bool scoring = Base.Stages == Stage::ScoreAreas;
    if (!scoring && Base.Stages != Stage::Results) return;
    Color& color = renderer->color;
    if (!close) {
        color = Color::grey(std::min(std::sqrt(color.r) + brighteningSpeed * engine::frameTime(), 1.0F));
    } else if (!scoring || Settings.AnimationColliders) {
        const float level = controller().sizealpha;
        color = Color::grey(level * level);
    }
}

void pickOut(const Pictures& pictures, bool picked) {
    for (const Ref<SpriteColl>& picture : pictures)
        picture->close = !picked;
}

} // namespace Tessavon
