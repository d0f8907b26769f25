#include "hud/but_anim_game.h"

#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/world.h"
#include "flow/game.h"

namespace Tessavon {

namespace {

/// The steps of the tutorial that wait for the figure to be confirmed. Step 17 then goes on to the turn's
/// end.
constexpr std::array stepsWithFigureButton{5, 11, 17, 21};

/// The buttons shrink on screens that are much narrower than the reference.
float buttonScale() {
    const Vec2 relative = engine::screen().size() / engine::ui::Canvas::referenceSize;
    return std::min(relative.x / relative.y * 1.2F, 1.0F);
}

} // namespace

void ButAnimGame::onFirstFrame() {
    setpos.fill(hiddenY);
    for (const auto& button : ButSellect)
        button->position = {0, hiddenY};
}

void ButAnimGame::onFrame() {
    chooseTargets();
    for (int action = 0; action < ActionCount; ++action)
        slide(action);
}

void ButAnimGame::chooseTargets() {
    if (computerToMove()) return setpos.fill(hiddenY);
    switch (Base.Stages) {
    case Stage::LayCard: return offerCardButton();
    case Stage::CheckCard:
    case Stage::SetFigure: return offerFigureButtons();
    case Stage::TakeBack: return offerTakeBackButtons();
    default: return setpos.fill(hiddenY);
    }
}

void ButAnimGame::offerCardButton() {
    hide({ConfirmFigure, CancelFigure, ConfirmTakeBack, CancelTakeBack});
    if (!Base.Game->Newcard) return hide({ConfirmCard});
    if (gone(ConfirmFigure) && tutorialAllows(TutorialStep::confirmCard)) show(ConfirmCard);
}

void ButAnimGame::offerFigureButtons() {
    hide({ConfirmCard, ConfirmTakeBack, CancelTakeBack});
    if (!gone(ConfirmCard) || !gone(ConfirmTakeBack)) return;
    if (tutorialAllows(stepsWithFigureButton)) show(ConfirmFigure);
    if (!tutorialRuns()) show(CancelFigure);
}

void ButAnimGame::offerTakeBackButtons() {
    hide({ConfirmCard, ConfirmFigure, CancelFigure});
    if (!gone(ConfirmCard) || !gone(ConfirmFigure)) return;
    show(ConfirmTakeBack);
    show(CancelTakeBack);
}

void ButAnimGame::hide(std::initializer_list<Action> actions) {
    for (const Action action : actions)
        setpos[action] = hiddenY;
}

void ButAnimGame::slide(int action) {
    engine::ui::Element& button = *ButSellect[action];
    button.size(posBut * buttonScale());
    button.position.y = engine::moveTowards(button.position.y, setpos[action], speed * engine::frameTime());
    button.object().setActive(button.position.y != hiddenY);
    // A double click must not let a leaving button decide the step after its own.
    button.get<engine::ui::Button>().interactable = setpos[action] == 0;
}

} // namespace Tessavon
