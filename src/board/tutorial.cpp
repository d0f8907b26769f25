/*
 * Turns the step number in `Base.stagehelp` into what the game may do: callers test it against
 * lists of steps, and a match can move the tutorial on.
 */
#include "board/tutorial.h"

#include "board/turn_controller.h"
#include "state/base.h"

namespace Tessavon {

bool tutorialRuns() {
    return Base.stagehelp != BaseState::noTutorial;
}

bool tutorialAt(std::span<const int> steps) {
    return std::ranges::find(steps, Base.stagehelp) != steps.end();
}

bool tutorialAllows(std::span<const int> steps) {
    return !tutorialRuns() || tutorialAt(steps);
}

void advanceTutorialAt(std::span<const int> steps) {
    if (tutorialAt(steps)) controller().helpGameNew->NextMessage();
}

std::optional<Vec3> tutorialCell() {
    const auto computersCell = [](Vec3 cell) {
        // Steps 6 and 18 also cover what follows the computer's move, so they name a cell only
        // while a card is to be laid.
        return Base.Stages == Stage::LayCard ? std::optional(cell) : std::nullopt;
    };
    switch (Base.stagehelp) {
    case 1:
    case 2:
    case 3: return Vec3(1, 0, 0);
    case 6: return computersCell({-1, 0, 0});
    case 9: return Vec3(0, -1, 0);
    case 15: return Vec3(-1, -1, 0);
    case 18: return computersCell({1, -1, 0});
    case 19: return Vec3(2, -1, 0);
    default: return std::nullopt;
    }
}

} // namespace Tessavon
