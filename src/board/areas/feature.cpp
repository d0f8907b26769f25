/*
 * Builds the features printed on a card and keeps the marks they gain in play. The cross added by
 * markTaken is itself the record that an animal is taken, as closeAnimal only tests for it.
 * LoadSprite turns saved picture names back into pictures.
 */
#include "board/areas/feature.h"

#include "board/drawing_order.h"
#include "engine/art.h"
#include "engine/contacts/collider.h"
#include "engine/world.h"

namespace Tessavon {
namespace {

constexpr float takenMarkSize = 0.24F;

} // namespace

Feature& Feature::create(Object& card, const FeatureTemplate& original) {
    const std::string tag(tagText(original.tag));
    Object& object = card.addChild(tag).setTag(tag).setLocalPosition({original.position, 0});
    object.add<engine::CircleCollider>(original.radius);
    // Scoring and fading fetch this record without a test, so both kinds must have it from the
    // start.
    if (original.tag == FeatureTag::LittleTrap || original.tag == FeatureTag::Boat)
        object.add<SpecialProperties>();
    return object.add<Feature>(original.tag);
}

void Feature::markTaken() {
    // A repeated call adds no second cross.
    if (closeAnimal()) return;
    closeAnimalObject = object().addChild("CloseAnimal").setAngle(0);
    closeAnimalObject->add<engine::SpriteRenderer>(engine::art("markers/taken_animal", takenMarkSize),
                                                   DrawingOrder::takenAnimal);
}

// Pictures are looked up by object name, so their objects must exist by now. The list is appended
// to, not cleared, and a second call would enter them twice.
void SpecialProperties::LoadSprite() {
    for (const std::string& name : spritesname) {
        const Object* named = engine::world().objects.findByName(name);
        if (auto* picture = named ? named->find<SpriteColl>() : nullptr) spritecollider.push_back(picture);
    }
}

} // namespace Tessavon
