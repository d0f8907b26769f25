/*
 * Makes the pictures of a feature for each rotation of its card, and shares one picture wherever
 * tag, rounded width and mirroring agree. featureSprites settles those three and sharedPicture
 * finds or makes the picture, whose paint lays the artwork over a shadow at the pixel size asked
 * for.
 */
#include "cards/paint/feature_picture.h"

#include "cards/card_sprite.h"
#include "cards/paint/canvas.h"
#include "engine/art.h"

#include <cctype>
#include <map>

namespace Tessavon {
namespace {

/// Widths are rounded down to whole steps, so that more features share a picture.
constexpr float widthStep = 0.02F;

/// "features/little_trap" for a little trap.
std::string artName(FeatureTag tag) {
    std::string name;
    for (const char letter : tagText(tag)) {
        if (std::isupper(letter) != 0 && !name.empty()) name += '_';
        name += static_cast<char>(std::tolower(letter));
    }
    return "features/" + name;
}

/// All creatures are drawn looking to the right.
bool isCreature(FeatureTag tag) {
    using enum FeatureTag;
    return tag == Deer || tag == Tiger || tag == Mammoth || tag == Rhinoceros || tag == Fish;
}

/// What swims or lies flat on the ground has no shadow.
bool castsShadow(FeatureTag tag) {
    using enum FeatureTag;
    return tag != Fish && tag != Boat && tag != Bridge && tag != LittleTrap && tag != Most;
}

struct Looks {
    FeatureTag tag = FeatureTag::Deer;
    float width = 1;
    bool mirrored = false;

    auto operator<=>(const Looks&) const = default;
};

class FeaturePicture final : public engine::Picture {
public:
    explicit FeaturePicture(Looks looks) : Picture(Rect::around({}, Vec2(looks.width))), looks_(looks) {}

    platform::Bitmap paint(int width, int height) const override {
        platform::Bitmap bitmap(width, height);
        Canvas canvas(bitmap, Rect::around({}, Vec2(1)));
        // In widths of the picture, as this canvas is one unit wide. The shadow reaches down to
        // -0.395 - 0.1 = -0.495, just inside the lower edge, and is not mirrored with the artwork.
        if (castsShadow(looks_.tag)) canvas.oval({0.02F, -0.395F}, {0.46F, 0.1F}).fill(rgb(0x24340F, 0.28F));
        canvas.cover(featureSprite(looks_.tag)->paint(width, height), looks_.mirrored);
        return bitmap;
    }

private:
    Looks looks_;
};

Sprite sharedPicture(Looks looks) {
    static std::map<Looks, Sprite> shared;
    // A new key starts with an empty sprite, which is filled once; the map then keeps it for the
    // rest of the run.
    Sprite& sprite = shared[looks];
    if (!sprite) sprite = std::make_shared<FeaturePicture>(looks);
    return sprite;
}

} // namespace

std::array<Sprite, sideCount> featureSprites(const PlacedFeature& feature) {
    // The 0.01 keeps a quotient such as 14.9999 from falling to 14. A width of 0.155 is 7.75
    // steps, so it becomes 7 steps or 0.14.
    const float width = std::floor(feature.width / widthStep + 0.01F) * widthStep;
    std::array<Sprite, sideCount> sprites;
    for (int turns = 0; turns < sideCount; ++turns) {
        // Creatures look into their card.
        const bool isOnRight = quarterTurned(turns).turn(feature.position).x > 0;
        // Anything but a creature gets the same picture for every turn.
        sprites.at(turns) = sharedPicture({feature.tag, width, isCreature(feature.tag) && isOnRight});
    }
    return sprites;
}

Sprite featureSprite(FeatureTag tag) {
    return engine::art(artName(tag));
}

} // namespace Tessavon
