#pragma once

#include "cards/card_template.h"
#include "engine/contacts/collider.h"
#include "engine/world.h"

namespace Tessavon {

/// A card's outlines as colliders of the engine, lying on a cell.
class LaidCard {
public:
    LaidCard(engine::World& world, const CardTemplate& card, Vec2 cell = {}, int turns = 0) : card_(card) {
        Object& object = world.objects.create(card.id).setActive(false).setPosition({cell, 0});
        object.setAngle(90.F * static_cast<float>(turns));
        for (const PieceTemplate& piece : card.pieces)
            outlines_.push_back(&object.add<engine::PolygonCollider>(engine::Outline(piece.outline)));
    }

    const engine::Collider& outline(int piece) const { return *outlines_[piece]; }

    /// The indices of the pieces that `shape` touches, among those whose kind `counts`.
    template <class Counts>
    std::vector<int> touchedBy(const engine::Collider& shape, Counts counts) const {
        std::vector<int> touched;
        for (int piece = 0; piece < std::ssize(outlines_); ++piece)
            if (counts(card_.pieces[piece].kind) && outline(piece).touches(shape)) touched.push_back(piece);
        return touched;
    }

private:
    const CardTemplate& card_;
    std::vector<const engine::Collider*> outlines_;
};

} // namespace Tessavon
