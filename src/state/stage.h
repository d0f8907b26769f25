#pragma once

namespace Tessavon {

/// Where a turn stands.
enum class Stage {
    Redraw = 0,       ///< Draw a replacement for a card that fits nowhere.
    LayCard = 1,      ///< Wait for the drawn card to be laid.
    CheckCard = 2,    ///< Check the laid card for a Shaman and an extra figure.
    SetFigure = 3,    ///< Wait for a figure, or for the card to be taken back.
    RecordMove = 4,   ///< Record the move and queue the areas that it closed.
    ScoreAreas = 5,   ///< Score the queued areas one by one, then pass on.
    FinalScoring = 6, ///< Queue the areas that score at the end.
    StartTurn = 7,
    Results = 8,
    HandOver = 9,       ///< One frame after a computer player was started.
    TakeBack = 10,      ///< A Shaman lets the player take a figure back.
    TutorialHold = 100, ///< The tutorial shows its first or last message.
};

/// What the board camera is doing. Taps on the board count only while it is idle.
enum class CameraGesture { Idle = 0, Pan = 1, Pinch = 2, PinchEnded = 3, Glide = 4 };

} // namespace Tessavon
