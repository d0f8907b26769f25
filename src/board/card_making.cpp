/*
 * Builds a card object from its template and keeps its look in step with its rotation. create
 * spawns the object and runs build on it, which makes features and pictures before pieces, because
 * addPiece looks both up by their index in the template. The pictures start without a sprite, and
 * turnTo gives them the one for the current rotation.
 */
#include "board/card.h"
#include "board/drawing_order.h"
#include "engine/art.h"
#include "engine/template.h"

namespace Tessavon {
namespace {

constexpr float turnIconSize = 0.34F;
/// On the screen, however the card is turned.
constexpr Vec2 turnIconOffset{0.44F, 0.44F};
constexpr float shadowSize = 1.25F;

} // namespace

Card& Card::create(const DeckCard& original) {
    const auto fill = [&](Object& object) { object.add<Card>(original).build(original); };
    return engine::spawn({original.name, fill}).get<Card>();
}

Card::Card(const DeckCard& original) : face(original.face), trig(original.trig) {}

// Features and pictures are the card's own children, so that they outlive a piece that is absorbed.
void Card::build(const DeckCard& original) {
    for (const FeatureTemplate& feature : face->features)
        features.push_back(Feature::create(object(), feature));
    for (const PictureTemplate& picture : face->pictures)
        addPicture(picture, original.pictureName);
    for (const PieceTemplate& piece : face->pieces)
        addPiece(piece);
    // One slot for each piece, so that the same index serves for the piece and for the figure
    // offered on it.
    selectgamer.resize(ConstantCollider.size());

    shadow_ = object().add<engine::SpriteRenderer>(engine::art("card_shadow", shadowSize),
                                                   DrawingOrder::cardShadow);
    edge_ = object().addChild("Edge").add<engine::SpriteRenderer>(engine::art("card_edge"),
                                                                  DrawingOrder::cardEdge);
    IconRotation = object().addChild("IconRotation").setActive(false);
    IconRotation->add<engine::SpriteRenderer>(engine::art("markers/turn", turnIconSize), DrawingOrder::sign);
    // Needed even for an unturned card, as it sets the first sprites. It uses edge_ and
    // IconRotation, so both must exist by now.
    turnTo(0);
}

void Card::addPicture(const PictureTemplate& picture, const std::string& namePrefix) {
    const std::string number = std::to_string(SpriteColliders.size());
    Object& holder = object().addChild(namePrefix + number).setTag(pictureTag);
    holder.setLocalPosition({picture.position, 0});
    // The template gives the circle's centre relative to the card, but the collider sits on the
    // holder. A centre at (0.3, 0.1) and a picture at (0.2, 0) leave an offset of (0.1, 0.1).
    holder.add<engine::CircleCollider>(picture.circle.radius, picture.circle.centre - picture.position);
    // The renderer gets a child object of its own, so that turnTo can set it upright while the
    // holder and its circle turn with the card.
    auto& renderer = holder.addChild("").add<engine::SpriteRenderer>(Sprite(), picture.sortingOrder);
    SpriteColliders.push_back(holder.add<SpriteColl>(renderer, face->id + "_" + number));
}

void Card::addPiece(const PieceTemplate& piece) {
    Colliders& made = Colliders::create(object(), piece);
    for (const int feature : piece.features)
        made.AnimalsCollider.push_back(features[feature]);
    for (const int picture : piece.pictures)
        made.SpriteCollider.push_back(SpriteColliders[picture]);
    made.ResetConstantCollider();
    ConstantCollider.push_back(made);
}

void Card::turnTo(int quarterTurns) {
    constexpr float quarterTurn = 90;
    r = static_cast<int>(engine::checkedIndex(quarterTurns, rotationCount));
    object().setAngle(quarterTurn * static_cast<float>(r));
    // SpriteColliders and face->pictures share their order. At r = 1 the card stands at 90 degrees
    // and carries the holders round, while each renderer goes back to 0 degrees and shows
    // sprites[1].
    for (int index = 0; index < SpriteColliders.count(); ++index) {
        engine::SpriteRenderer& renderer = *SpriteColliders[index]->renderer;
        renderer.object().setAngle(0);
        renderer.sprite = face->pictures[index].sprites[r];
    }
    edge_->object().setAngle(0);
    // Set after the card's own angle, and from its position on the table: for a card at (2, 1) the
    // icon is at (2.44, 1.44) in every rotation.
    IconRotation->setAngle(0).setPosition(position() + Vec3(turnIconOffset, 0));
}

void Card::FindSprite() {
    for (const Ref<SpriteColl>& picture : SpriteColliders)
        picture->FindSprites();
}

void Card::setOpacity(float opacity) {
    // Shadow and edge keep their colour and change only in opacity, whereas the pictures below
    // also lose any tint.
    shadow_->color.a = edge_->color.a = opacity;
    for (const Ref<SpriteColl>& picture : SpriteColliders)
        picture->renderer->color = Color::white().withAlpha(opacity);
}

} // namespace Tessavon
