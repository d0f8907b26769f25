/*
 * Draws a card as a stack of interface images. The pictures are first grouped by sorting order,
 * then laid into the slots from the lowest order up, so that later slots cover earlier ones. Slots
 * are made once, hidden, and reused for each card shown.
 */
#include "hud/card_layers.h"

#include "cards/layout/geometry.h"
#include "engine/ui/builders.h"

namespace Tessavon {

namespace {

/// The pictures of a card that have the same sorting order.
struct SortingSprite {
    List<Sprite> sprites;
    List<Vec2> pos;
    // Indices into the card's own pictures, parallel to the other two lists, because grouping
    // loses that order.
    List<int> pictures;
};

Array<SortingSprite, sortingOrderCount> layersOf(const CardTemplate& card, int quarterTurns) {
    Array<SortingSprite, sortingOrderCount> layers;
    for (int index = 0; index < std::ssize(card.pictures); ++index) {
        const PictureTemplate& picture = card.pictures[index];
        SortingSprite& layer = layers[picture.sortingOrder];
        layer.sprites.push_back(picture.sprites.at(quarterTurns));
        layer.pos.push_back(quarterTurned(quarterTurns).turn(picture.position));
        layer.pictures.push_back(index);
    }
    return layers;
}

// Positions and bounds are in card widths: with a width of 200, a centre at 0.25 lands 50 units
// from the middle.
void fillSlot(engine::ui::Image& slot, const Sprite& sprite, Vec2 position, float cardWidth) {
    const engine::Rect bounds = sprite->bounds();
    const Vec2 size = bounds.size() * cardWidth;
    slot.sprite = sprite;
    slot.element()
        .at(engine::ui::anchor::centre, (position + bounds.centre()) * cardWidth)
        .size(size.x, size.y);
    slot.object().setActive(true);
}

} // namespace

CardSlots addCardSlots(engine::ui::Element& parent) {
    CardSlots slots(maxPicturesPerCard);
    for (auto& slot : slots)
        engine::ui::image(parent, {}).bind(slot).hidden();
    return slots;
}

// Pictures with orders 2, 0, 2 fill the slots as 1, 0, 2, and tintOf gets those indices. Without
// tintOf a slot keeps its colour.
void showCard(const CardTemplate& card, const CardSlots& slots, float width, int quarterTurns,
              const std::function<Color(int)>& tintOf) {
    int next = 0;
    for (const SortingSprite& layer : layersOf(card, quarterTurns)) {
        for (int index = 0; index < layer.sprites.count(); ++index, ++next) {
            fillSlot(*slots[next], layer.sprites[index], layer.pos[index], width);
            if (tintOf) slots[next]->color = tintOf(layer.pictures[index]);
        }
    }
    for (; next < slots.count(); ++next)
        slots[next]->object().setActive(false);
}

} // namespace Tessavon
