/*
 * Fades the finished board and picks out one seat's winnings. update moves the shared brightness
 * towards sizeA each frame, show lowers that target and clear raises it again.
 */
#include "flow/results_view.h"

#include "board/turn_controller.h"
#include "engine/world.h"

namespace Tessavon {

void ResultsView::update(const List<Ref<Card>>& board, std::optional<int> seat, float animationSeconds) {
    float& brightness = controller().sizealpha;
    // Pictures change only at exactly full brightness, so a seat chosen while the board is dimmed
    // waits until it has brightened and the earlier pictures have been put back.
    if (brightness == 1) {
        pickOut(std::exchange(lit_, {}), false);
        if (seat) show(board, *seat);
    }
    const float speed = animationSeconds * (1 - dimmedBrightness);
    brightness = engine::moveTowards(brightness, sizeA, speed * engine::frameTime());
}

void ResultsView::clear(const List<Ref<Card>>& board) {
    sizeA = 1;
    for (const Ref<Card>& card : board)
        for (const Ref<Colliders>& area : card->areas())
            area->ClossedGamer();
}

void ResultsView::show(const List<Ref<Card>>& board, int seat) {
    sizeA = dimmedBrightness;
    for (const Ref<Card>& card : board)
        for (const Ref<Colliders>& area : card->areas())
            showWinnings(*area, seat);
}

void ResultsView::showWinnings(Colliders& area, int seat) {
    if (area.CheckGamer(seat)) light(area.spritecollider);
    for (const Ref<SpecialProperties>& scored : area.scoredTrapsAndBoats()) {
        // Traps and boats are scored by their own figure, so they are matched by its seat and not
        // by who won the area.
        if (scored->gamer->gamerplay != seat) continue;
        scored->gamer->DestroyGamer(FigureAnimation::ShowWinner);
        light(scored->spritecollider);
    }
    area.OpenGamer(seat);
}

void ResultsView::light(const Pictures& pictures) {
    pickOut(pictures, true);
    lit_.insert(lit_.end(), pictures.begin(), pictures.end());
}

} // namespace Tessavon
