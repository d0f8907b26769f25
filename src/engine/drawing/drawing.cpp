#include "engine/drawing/drawing.h"

#include "engine/camera.h"
#include "engine/drawing/picture_cache.h"
#include "engine/roster.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/world_text.h"

namespace engine {
namespace {

/// A sprite or a text of the world, waiting for its turn.
struct Item {
    int order;
    Affine toScreen;
    const SpriteRenderer* sprite = nullptr;
    WorldText* text = nullptr;
};

Affine toWorld(const Object& object) {
    const Affine local = Affine::of(object.localPosition(), object.localAngles().z, object.localScale());
    return object.parent() ? toWorld(*object.parent()) * local : local;
}

Rect areaOf(const SpriteRenderer& renderer) {
    return renderer.tiledSize ? Rect::around({}, *renderer.tiledSize) : renderer.sprite->bounds();
}

std::vector<Item> itemsInView(const Affine& view, const Rect& screenArea) {
    std::vector<Item> items;
    Roster<SpriteRenderer>::forEachRunning([&](const SpriteRenderer& renderer) {
        if (!renderer.sprite || renderer.color.a <= 0) return;
        const Affine toScreen = view * toWorld(renderer.object());
        if (screenArea.overlaps(toScreen.bounds(areaOf(renderer))))
            items.push_back({renderer.sortingOrder, toScreen, &renderer});
    });
    Roster<WorldText>::forEachRunning([&](WorldText& text) {
        items.push_back({text.sortingOrder, view * toWorld(text.object()), nullptr, &text});
    });
    std::ranges::stable_sort(items, {}, &Item::order);
    return items;
}

void drawWorld(const Camera& camera, Painter painter) {
    painter.rectangle(painter.clip, camera.background);
    const Affine view = Affine::of(camera.toScreen({}), 0, Vec2(camera.pixelsPerUnit()));
    for (const auto& [order, toScreen, sprite, text] : itemsInView(view, painter.clip)) {
        painter.toScreen = toScreen;
        if (text)
            text->draw(painter);
        else if (sprite->tiledSize)
            painter.tiles(sprite->sprite, areaOf(*sprite), sprite->color);
        else
            painter.picture(sprite->sprite, areaOf(*sprite), sprite->color);
    }
}

} // namespace

platform::DrawList drawScreen(Sharpness sharpness) {
    auto& pictures = world().service<PictureCache>();
    platform::DrawList quads;
    const Painter painter(quads, pictures, screen().size());
    pictures.beginFrame(sharpness == Sharpness::Now);
    if (const Camera* camera = Camera::main()) drawWorld(*camera, painter);
    ui::drawCanvases(painter);
    pictures.endFrame();
    return quads;
}

} // namespace engine
