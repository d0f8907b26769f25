#pragma once

#include "board/deck_card.h"
#include "state/set_card.h"

namespace Tessavon {

class Card;
class FreeCell;
class Tutorial;

/// What the board knows of the game that is played on it.
class TurnController : public Component {
public:
    Ref<Card> Newcard;            ///< The card being laid; absent between turns.
    Ref<FreeCell> SelectFreeCell; ///< The cell under it, which is hidden meanwhile.
    List<TypeCard> typecards;     ///< The drawn card counts here until its move is committed.
    List<SetCard> setCards;       ///< The move list.
    bool load = false;            ///< A move of another device is being replayed.
    bool LoadAnim = false;        ///< A restored board still lacks its features.
    float sizealpha = 1;          ///< The brightness of what is not picked out, before squaring.
    Ref<Tutorial> helpGameNew;    ///< May be absent.

    /// A person puts the drawn card on `cell`, where it fits in the rotations `rot`.
    virtual void NewCard(float x, float y, const Rotations& rot, FreeCell& cell) = 0;

    /// Shows points as a number that pops up on the board.
    static void TextScore(int value, Vec3 position);
    /// Reports a repair of the board to the debug log and to the diagnostic log and its file.
    static void ErrorText(const std::string& text);

protected:
    /// Makes this the world's `controller()`.
    void takeControl();
};

/// The controller of the running game. Throws `std::logic_error` when there is none.
TurnController& controller();

} // namespace Tessavon
