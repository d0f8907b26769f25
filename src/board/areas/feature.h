#pragma once

#include "board/sprite_coll.h"
#include "cards/card_template.h"

namespace Tessavon {

class Gamer;

/// An animal or another thing on a card that counts in an area. Its object bears the feature's tag and a
/// circle collider.
class Feature final : public Component {
public:
    static Feature& create(Object& card, const FeatureTemplate& original);

    explicit Feature(FeatureTag kind) : tag(kind) {}

    const FeatureTag tag;
    Ref<Object> closeAnimalObject; ///< The cross on an animal that has been taken.

    Vec3 position() const { return object().position(); }
    /// Whether a trap, a tiger or a bonfire has taken the animal.
    bool closeAnimal() const { return static_cast<bool>(closeAnimalObject); }
    void markTaken();
};

using Features = List<Ref<Feature>>;

/// Sits beside the `Feature` of a little trap or a boat, and remembers how that scored.
class SpecialProperties final : public Component {
public:
    Pictures spritecollider;       ///< What was lit up then.
    Ref<Gamer> gamer;              ///< The marker of the seat that scored; absent until then.
    List<std::string> spritesname; ///< The names of `spritecollider` in a saved game.

    /// Adds the pictures named in `spritesname` to `spritecollider`; unknown names are passed over.
    void LoadSprite();
};

} // namespace Tessavon
