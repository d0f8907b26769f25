#pragma once

#include "board/figures/gamer.h"

namespace engine {
class WorldText;
} // namespace engine

namespace Tessavon {

/// Points that pop up over the board and then return to the pool.
class Scores final : public Component {
public:
    /// Fills an object for the pool.
    static void build(Object& object);

    int score = 0;

    void SetScores(int points);
    /// Only `FigureAnimation::PopAndFade` does anything.
    void DestroyGamer(FigureAnimation code);

private:
    void onFrame() override;

    Pop size_;
    Ref<engine::WorldText> ScoreChild;
};

} // namespace Tessavon
