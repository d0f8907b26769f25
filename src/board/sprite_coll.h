#pragma once

#include "engine/signal.h"
#include "engine/sprite_renderer.h"
#include "engine/vocabulary.h"

#include <string>

namespace Tessavon {

/// The lowest value of `TurnController::sizealpha`.
inline constexpr float dimmedBrightness = 0.75F;

inline constexpr const char* pictureTag = "CollSp";

/// One of a card's pictures. It dims with the board while an area is scored or shown, unless it is
/// picked out as a part of that area. Its object has a circle collider that touches those areas.
///
/// A picture can be redrawn without touching its card: when the scene has an artwork object called `names`,
/// the picture shows that object's sprite in place of its own.
class SpriteColl final : public Component {
public:
    /// Without a renderer it serves the interface image on its object, which never dims.
    explicit SpriteColl(Ref<engine::SpriteRenderer> picture = nullptr, std::string artwork = {})
        : renderer(picture), names(std::move(artwork)) {}

    Ref<engine::SpriteRenderer> renderer;
    bool close = true; ///< It dims with the board.
    std::string names; ///< Of the artwork object. If left empty, it becomes the picture's own name.

    Vec3 position() const { return object().position(); }

    /// Copies the artwork, if there is any.
    void FindSprite() { copyArtwork(); }
    /// The same, but missing artwork is logged.
    void FindSprites();
    /// Moves its object's name into `names` and adds "()" to the object's, so that a search finds the
    /// artwork.
    void SetName();
    /// Undoes `SetName`.
    void ReturnName();

private:
    void onCreate() override { ResetName(); }
    void onEnable() override;
    void onFirstFrame() override { FindSprite(); }
    void onDisable() override { updates_.reset(); }
    void ResetName();
    bool copyArtwork();
    void UpdateSpriteColl();

    engine::Subscription updates_;
};

using Pictures = List<Ref<SpriteColl>>;

/// Lets the pictures stay lit while the board dims, or dim with it again.
void pickOut(const Pictures& pictures, bool picked);

} // namespace Tessavon
