#include "engine/camera.h"
#include "engine/drawing/painter.h"
#include "engine/drawing/picture_cache.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "utilities/pool/pool_manager.h"

namespace Utilities {

void PoolManager::PrewarmObject(engine::Object& obj) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;

    // Each sprite is drawn in the middle of a screen that is never shown; the cache keeps its picture.
    platform::DrawList unseen;
    const engine::Vec2 screenSize = engine::screen().size();
    engine::Painter painter(unseen, engine::world().service<engine::PictureCache>(), screenSize);
    obj.forEachInTree([&](const engine::Object& object) {
        const auto* renderer = object.find<engine::SpriteRenderer>();
        if (!renderer || !renderer->sprite) return;
        painter.toScreen = engine::Affine::of(screenSize / 2.0F, 0, object.scale() * camera->pixelsPerUnit());
        painter.picture(renderer->sprite, renderer->sprite->bounds(), engine::Color::white());
    });
}

} // namespace Utilities
