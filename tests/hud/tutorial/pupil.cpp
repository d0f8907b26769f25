/*
 * The pupil drives the tutorial through the screen: it looks for the hand or a continue button,
 * taps it, and lets a frame pass when there is neither. Reaching a step repeats this, with a limit
 * that turns a stuck tutorial into an exception. Once the tutorial is over, the rest of the game
 * can be played by laying cards and confirming without a figure.
 */
#include "hud/tutorial/pupil.h"

#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/camera.h"
#include "engine/ui/canvas.h"
#include "flow/game.h"
#include "state/settings.h"
#include "support/screen_checks.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameDriver;

// The limit holds for one whole call of reach, even if that call passes several steps.
constexpr int longestStepInTries = 3000;

void expectApart(const std::vector<const char*>& names, const std::string& title) {
    for (auto one = names.begin(); one != names.end(); ++one) {
        // Starting after the first name tests each pair once and no window against itself.
        for (auto other = one + 1; other != names.end(); ++other) {
            if (!GameDriver::shown(*one) || !GameDriver::shown(*other)) continue;
            EXPECT_FALSE(
                GameDriver::element(*one).screenArea().overlaps(GameDriver::element(*other).screenArea()))
                << title << ": " << *one << " and " << *other;
        }
    }
}

} // namespace

Pupil::Pupil(support::DriverOptions options) : GameDriver(options) {
    Settings.FirstStart = Settings.AnimationColliders = Settings.LookClossed = false;
    Settings.SaveSettings();
    waitForScene("Game");
    runFrames(2);
}

std::string Pupil::message() {
    return "Step" + std::to_string(Base.stagehelp);
}

void Pupil::follow() {
    // Positions must be up to date before the centre of the frame is used for a tap.
    engine::ui::layOutCanvases();
    if (shown("Pointer/Frame"))
        tapScreen(element("Pointer/Frame").screenArea().centre());
    else if (shown(message() + "/Continue"))
        tap(message() + "/Continue");
    else
        runFrames();
}

void Pupil::reach(int step) {
    for (int tries = 0; tutorialRuns() && Base.stagehelp < step; ++tries) {
        if (tries > longestStepInTries) throw std::runtime_error("Stuck at " + message());
        follow();
    }
}

void Pupil::settle() {
    const int step = Base.stagehelp;
    // Real time is used here, and a change of step ends the wait early.
    const double end = engine::world().clock.realTime() + 0.8;
    runUntil([&] { return Base.stagehelp != step || engine::world().clock.realTime() > end; });
}

void Pupil::playOn() {
    const auto fits = [](const Ref<FreeCell>& cell) { return cell->comformity; };
    const auto mayLay = [&] {
        return Base.Stages == Stage::LayCard && localPersonToMove() &&
               Base.EditCamera == CameraGesture::Idle && std::ranges::any_of(FreeCell::all(), fits);
    };
    while (true) {
        runUntil([&] { return mayLay() || Base.Stages == Stage::Results; });
        if (Base.Stages == Stage::Results) return;
        const List<Ref<FreeCell>> cells = FreeCell::all();
        // A fitting cell must exist here, because the wait above ended with a card to lay and not
        // with the results.
        const Vec2 cell = (*std::ranges::find_if(cells, fits))->position();
        // Centring the camera on the cell brings it into view for the tap. The old z is kept.
        Base.MainCamera->object().setPosition({cell, Base.MainCamera->object().position().z});
        runFrames();
        tapWorld(cell);
        for (const char* button : {"ConfirmCard", "ConfirmFigure"}) {
            runSeconds(1);
            tap(button);
        }
    }
}

void expectTidyScreen(const std::string& title) {
    EXPECT_THAT(support::layoutFaults(), testing::IsEmpty()) << title;
    expectApart({"Message", "Rule", "Caption", "Corner", "Deck", "Player0", "Player1", "Turn"}, title);
    if (const char* folder = std::getenv("SCREENSHOTS"))
        GameDriver::screenshot(platform::Path(folder) / (title + ".png"));
}

} // namespace Tessavon
