/*
 * Keeps the controller of the running game in a service of the world, where `controller()` finds
 * it, and gives it ways to show points and log errors.
 */
#include "board/turn_controller.h"

#include "board/figures/scores.h"
#include "board/pools.h"
#include "engine/world.h"
#include "platform/log.h"
#include "state/base.h"
#include "state/save.h"

namespace Tessavon {
namespace {

struct InControl {
    Ref<TurnController> controller;
};

} // namespace

TurnController& controller() {
    return *engine::world().service<InControl>().controller;
}

void TurnController::takeControl() {
    // Has to run before `controller()` is used; a later caller replaces the earlier one.
    engine::world().service<InControl>().controller = this;
}

void TurnController::TextScore(int value, Vec3 position) {
    auto& popUp = engine::world().pool.take(PoolId::Score).setPosition(position).get<Scores>();
    popUp.DestroyGamer(FigureAnimation::PopAndFade);
    popUp.SetScores(value);
}

void TurnController::ErrorText(const std::string& text) {
    platform::logWarning(text);
    Base.logs += text + "\n";
    // Hands over the whole log so far, not just the new line.
    Save::SaveLog(Base.logs);
}

} // namespace Tessavon
