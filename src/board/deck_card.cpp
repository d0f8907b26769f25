/*
 * Derives a deck card's names from its label and compares card classes by trying every rotation.
 */
#include "board/deck_card.h"

namespace Tessavon {

// The label "12" gives "Card12" and "Sprite_12_", to which Card::addPicture adds the picture's
// number.
DeckCard::DeckCard(const CardTemplate& original, const std::string& label)
    : face(&original), name("Card" + label), pictureName("Sprite_" + label + "_"), trig(original.sides),
      AcceptableRot(Array<bool, rotationCount>(original.rotations)) {}

bool TypeCard::fits(const Sides& required) const {
    for (int turns = 0; turns < rotationCount; ++turns)
        if (matches(required, turned(trig, turns))) return true;
    return false;
}

// Asks for identical sides, whereas fits leaves the comparison to matches.
bool TypeCard::covers(const Sides& sides) const {
    for (int turns = 0; turns < rotationCount; ++turns)
        if (turned(sides, turns) == trig) return true;
    return false;
}

} // namespace Tessavon
