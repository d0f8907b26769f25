/*
 * Walks the placed cards to show hidden pieces, mend the free cells around them and join areas
 * that touch. CheckActiv() must run before CheckFreeCell(), which relies on the flags it clears.
 * Work on cells goes through a FreeCellCheck built anew in each call, so that it matches the
 * current board.
 */
#include "flow/free_cell_check.h"
#include "flow/game.h"

#include <fmt/format.h>

// The board checks itself at the start of every turn. A sound game never needs one of these repairs.

namespace Tessavon {
namespace {

void joinAreas(const Card& later, const Card& earlier) {
    for (const Ref<Colliders>& area : later.areas()) {
        for (const Ref<Colliders>& other : earlier.areas()) {
            if (area->typecollider != other->typecollider) continue;
            if (!area->polOriginal->touches(*other->polOriginal)) continue;
            area->AddCollider(*other);
            area->commit();
            Game::ErrorText(fmt::format("NoContact {} and {} / {} / {}", later.object().name(),
                                        earlier.object().name(), positionText(later.position()),
                                        area->object().name()));
        }
    }
}

} // namespace

void Game::CheckActiv(std::string_view caller) {
    for (const Ref<Card>& placed : SellectCard) {
        for (const Ref<Colliders>& piece : placed->ConstantCollider) {
            if (!piece || piece->object().active()) continue;
            piece->object().setActive(true);
            ErrorText(fmt::format("No activ {} / {} / {}", positionText(placed->position()),
                                  piece->object().name(), caller));
        }
        // With a flag left set, surroundCards() would take an empty side for an occupied one and
        // add no cell there.
        placed->ResetCheckBug();
    }
}

void Game::CheckFreeCell() {
    FreeCellCheck check(SellectCard);
    check.surroundCards();
    check.showNeededMarkers();
}

// Building the check already removes spare cells, but no missing ones are added here.
void Game::recomputeSideMarkers() {
    const FreeCellCheck check(SellectCard);
    check.copyCardSides();
    check.showNeededMarkers();
}

void Game::joinTouchingAreas() {
    for (int later = 0; later < SellectCard.count(); ++later) {
        SellectCard[later]->showAllPaths();
        // Each pair is met once, (1,0), (2,0), (2,1) for three cards, and both cards have their
        // paths shown by then.
        for (int earlier = 0; earlier < later; ++earlier)
            joinAreas(*SellectCard[later], *SellectCard[earlier]);
    }
}

} // namespace Tessavon
