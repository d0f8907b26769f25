#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/vocabulary.h"
#include "hud/results/ranking.h"

namespace Tessavon {

/// Who stands in a row of the results.
struct Players {
    Ref<engine::ui::Text> Name;
    Ref<engine::ui::Image> Icon;
    Ref<engine::ui::Graphic> Color;
    Ref<engine::ui::Text> Score;
};

/// A row's points by the kind of area.
struct PartScores {
    Array<Ref<engine::ui::Text>, areaKindCount> score;
};

/// The results panel. When the game has ended it settles the game, once, and then brings the ranking in
/// row by row. Hidden and shown again, it goes on where it was. Its object carries the backdrop, an `Image`.
class Result final : public Component {
public:
    Ref<Object> Leaderboard;   ///< The board that the rows stand on.
    List<Sprite> SpriteRating; ///< The badges, by place - 1.

    // By row.
    PerSeat<Ref<Object>> PlayersEnd;        ///< The whole row.
    PerSeat<Ref<engine::ui::Image>> Rating; ///< The badge of its place.
    PerSeat<Ref<engine::ui::Text>> TextRating;
    PerSeat<Players> players;
    PerSeat<PartScores> partScores;
    PerSeat<Ref<engine::ui::Graphic>> colorPartScore; ///< The strip behind the part scores.

    // What fades in last.
    Ref<engine::ui::Group> But;  ///< The buttons.
    Ref<engine::ui::Group> Imag; ///< The display of the rating.
    Ref<engine::ui::Text> ratingBefore, ratingAfter;

private:
    enum class Step { SetUp, Backdrop, Rows, FadeIn, Done };

    void onFirstFrame() override;
    void onFrame() override;

    void setUp();
    void fillRow(int row);
    void animate();
    void darkenBackdrop();
    void growRows();
    void fadeIn();
    void begin(Step next);
    void countUp(int row);

    Step stages = Step::SetUp;
    float times = 0; ///< Seconds into the step.
    PerSeat<Raitings> raitings;
    // By row, the numbers as far as they have counted up.
    PerSeat<float> score;
    PerSeat<Array<float, areaKindCount>> PartScoreNow;
};

} // namespace Tessavon
