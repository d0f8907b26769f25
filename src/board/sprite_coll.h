#pragma once

#include "engine/signal.h"
#include "engine/sprite_renderer.h"
#include "engine/vocabulary.h"

namespace Tessavon {

/// The lowest value of `TurnController::sizealpha`.
inline constexpr float dimmedBrightness = 0.75F;

/// One of a card's pictures. It dims with the board while an area is scored or shown, unless it is
/// picked out as a part of that area. Its object has a circle collider that touches those areas.
class SpriteColl final : public Component {
public:
    explicit SpriteColl(engine::SpriteRenderer& picture) : renderer(picture) {}

    Ref<engine::SpriteRenderer> renderer;
    bool close = true; ///< It dims with the board.

    Vec3 position() const { return object().position(); }

private:
    void onEnable() override;
    void onDisable() override { updates_.reset(); }
    void UpdateSpriteColl();

    engine::Subscription updates_;
};

using Pictures = List<Ref<SpriteColl>>;

/// Lets the pictures stay lit while the board dims, or dim with it again.
void pickOut(const Pictures& pictures, bool picked);

} // namespace Tessavon
