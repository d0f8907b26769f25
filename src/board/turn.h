#pragma once

#include "cards/area_kind.h"
#include "engine/vocabulary.h"

// Questions about the turn that the board, the controller and the interface all ask.

namespace Tessavon {

/// Whether the second deck is played without the base deck.
bool secondDeckAlone();

/// Whether no card can be drawn any more. Bonus cards that nobody has earned do not count.
bool deckUsedUp();

bool computerToMove();
/// Whether the turn belongs to a person at this device who, online, holds every known move and is not
/// replaying one.
bool localPersonToMove();

/// Whether a pause holds the game, which it never does online.
bool heldByPause();

/// White for a seat without a colour.
Color seatColor(int seat);

/// Plays the sound of a tap on the board, unless sound is off or the computer moves.
void playTapSound();
void playScoringSound(AreaKind kind);

} // namespace Tessavon
