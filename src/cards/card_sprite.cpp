/*
 * Paints all pictures of a card into one bitmap and shares the resulting sprite between callers,
 * one for each card id and turn.
 */
#include "cards/card_sprite.h"

#include "cards/paint/canvas.h"

#include <algorithm>
#include <map>

namespace Tessavon {
namespace {

class WholeCard final : public engine::Picture {
public:
    WholeCard(std::vector<PictureTemplate> pictures, int quarterTurns)
        : Picture(Rect::around({}, Vec2(1))), pictures_(std::move(pictures)), quarterTurns_(quarterTurns) {
        // Stable, so that pictures of the same order keep the card's sequence.
        std::ranges::stable_sort(pictures_, {}, &PictureTemplate::sortingOrder);
    }

    platform::Bitmap paint(int width, int height) const override {
        platform::Bitmap bitmap(width, height);
        Canvas canvas(bitmap, bounds());
        // Only the position is turned; the sprite chosen for this turn is drawn as it is.
        for (const PictureTemplate& picture : pictures_)
            canvas.draw(*picture.sprites.at(quarterTurns_),
                        quarterTurned(quarterTurns_).turn(picture.position));
        return bitmap;
    }

private:
    std::vector<PictureTemplate> pictures_;
    int quarterTurns_;
};

} // namespace

Sprite cardSprite(const CardTemplate& card, int quarterTurns) {
    static std::map<std::pair<std::string, int>, Sprite> shared;
    // Brings any number of turns into 0 to 3: -1 becomes 3, and 5 becomes 1.
    const int turns = (quarterTurns % sideCount + sideCount) % sideCount;
    Sprite& sprite = shared[{card.id, turns}];
    if (!sprite) sprite = std::make_shared<WholeCard>(card.pictures, turns);
    return sprite;
}

} // namespace Tessavon
