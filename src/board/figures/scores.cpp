/*
 * Shows points as gold text that swells and then returns to the pool. `SetScores` writes the
 * number, `DestroyGamer` starts the departure, and `onFrame` completes it.
 */
#include "board/figures/scores.h"

#include "board/drawing_order.h"
#include "engine/ui/theme.h"
#include "engine/world.h"
#include "engine/world_text.h"

namespace Tessavon {
namespace {

constexpr float fontSize = 0.42F;
/// Over the head of the figure that scored.
constexpr Vec3 textOffset{0, 0.34F, 0};

} // namespace

void Scores::build(Object& object) {
    auto& text = object.addChild("Text")
                     .setLocalPosition(textOffset)
                     .add<engine::WorldText>("", fontSize, DrawingOrder::score);
    text.color = engine::ui::theme::gold;
    object.add<Scores>().ScoreChild = text;
}

void Scores::SetScores(int points) {
    score = points;
    ScoreChild->text = std::to_string(points);
}

void Scores::DestroyGamer(FigureAnimation code) {
    if (code == FigureAnimation::PopAndFade) size_.popAndLeave();
}

void Scores::onFrame() {
    size_.Sizes(object());
    if (!size_.timeIsUp()) return;
    // The reset matters because the object is used again: an order to leave that stayed set would
    // make the next score vanish at once.
    size_ = {};
    score = 0;
    engine::world().pool.giveBack(object().setLocalScale(Vec3(1)));
}

} // namespace Tessavon
