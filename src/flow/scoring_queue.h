#pragma once

#include "board/card.h"

namespace Tessavon {

/// The areas that wait to be scored, the last one first, each with an animation that dims the board
/// around it.
class ScoringQueue {
public:
    bool empty() const { return CardClossed.empty(); }

    /// Starts anew with the areas that the committed card makes score.
    void queueFinishedAreas(const Card& card);
    /// Starts anew with the occupied fields and hut areas, and clears the open forests and rivers.
    void queueFinalAreas(const List<Ref<Card>>& board);

    /// One frame of the next area's animation, which lasts `duration` seconds. The queue must not be empty.
    void animate(float duration);
    /// Scores what is left without any animation.
    void finishAtOnce();

private:
    void showNext();
    void scoreNext();
    void dropNext();

    List<Ref<Colliders>> CardClossed;
    Pictures cardcol;        ///< Of the area being shown.
    bool shown_ = false;     ///< Its animation has begun.
    float timeanimation = 0; ///< Seconds since then.
    bool scor = false;       ///< It has been scored.
};

} // namespace Tessavon
