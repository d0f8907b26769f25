#pragma once

#include "board/grid.h"
#include "cards/card_template.h"

namespace Tessavon {

/// One physical card of a game, of which `Card::create` makes copies for the table.
struct DeckCard {
    /// `label` tells it from the game's other cards: its index in the deck as that was built.
    DeckCard(const CardTemplate& original, const std::string& label);

    const CardTemplate* face;
    std::string name;        ///< "Card" and the label; the same on every device.
    std::string pictureName; ///< What the names of its pictures begin with.
    Sides trig;
    Rotations AcceptableRot;
};

/// The cards left in the deck that have the same sides, up to rotation.
struct TypeCard {
    Sides trig; ///< Of the first of them.
    int amount = 0;
    List<const DeckCard*> cards;

    /// Whether cards of the class, turned one way or another, have the sides that `required` asks for.
    bool fits(const Sides& required) const;
    /// Whether a card with these sides belongs to the class.
    bool covers(const Sides& sides) const;
};

/// A card by its name and its index in the deck.
struct NomberSetCard {
    std::string cardsName;
    int cardsNomber = 0;
};

} // namespace Tessavon
