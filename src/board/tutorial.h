#pragma once

#include "engine/vocabulary.h"

#include <optional>
#include <span>

namespace Tessavon {

/// The scripted first game, which the board and the controller move on. It is enabled when it is to run.
class Tutorial : public Component {
public:
    virtual void NextMessage() = 0;
};

/// The values of `Base.stagehelp`, by what the tutorial waits for.
namespace TutorialStep {
inline constexpr int last = 23;
inline constexpr std::array holdGame{0, last}; ///< No turn starts until the message is tapped.
inline constexpr std::array dropCard{1};
inline constexpr std::array turnCard{2};
inline constexpr std::array confirmCard{3, 9, 15, 19};
inline constexpr std::array chooseFigure{4, 10, 16, 20};
inline constexpr std::array confirmFigure{5, 11, 21};
inline constexpr std::array computerMoves{6, 18};
inline constexpr std::array scoreArea{6, 12};
inline constexpr std::array readScore{7, 13}; ///< The scoring animation stands still.
inline constexpr std::array endTurn{8, 14, 17, 18, 22};
} // namespace TutorialStep

bool tutorialRuns();
bool tutorialAt(std::span<const int> steps);
/// Whether no tutorial runs, or it stands at one of `steps`.
bool tutorialAllows(std::span<const int> steps);
/// Moves the tutorial on if it stands at one of `steps`.
void advanceTutorialAt(std::span<const int> steps);

/// The one cell that takes the card at the tutorial's present step, if any does.
std::optional<Vec3> tutorialCell();

} // namespace Tessavon
