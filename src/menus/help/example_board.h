#pragma once

#include "cards/card_template.h"
#include "widgets/widgets.h"

namespace Tessavon {

/// A few cards and figures that illustrate a rule. Places are in cells, with y upwards.
struct ExampleBoard {
    /// Indexes of the palette.
    enum Tribe { Red = 1, White = 7 };
    enum Light { Lit, Dimmed };

    struct LaidCard {
        std::string_view id;
        Vec2 cell;
        int quarterTurns = 0;
        Light light = Lit;

        /// Throws `std::logic_error` if assets/cards/examples.cards has no card of that id.
        const CardTemplate& face() const;
        /// The first piece of that kind. Throws `std::logic_error` if there is none.
        const PieceTemplate& piece(AreaKind kind) const;
    };

    /// Stands on the first piece of its kind.
    struct Figure {
        int card; ///< An index into `cards`.
        AreaKind kind;
        Tribe tribe;
        std::string_view points = {};
    };

    /// A picture of assets/art that lies over the cards.
    struct Mark {
        std::string_view art;
        Vec2 cell;
        float size = 1;
    };

    List<LaidCard> cards;
    List<Figure> figures = {};
    List<Mark> marks = {};
    /// Unless it is none, only the first piece of this kind is lit on a card.
    AreaKind litArea = AreaKind::None;
};

/// Draws the board as large as fits into `room`.
ui::Element& addExampleBoard(ui::Element& parent, const ExampleBoard& board, Vec2 room);

} // namespace Tessavon
