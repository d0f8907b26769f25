/*
 * Builds the pause dialog and an ad slot at the foot of the canvas, both hidden, and binds them to
 * `game` so that they can be shown later; the rules and settings buttons also go into `parts`, for
 * the help that is built after them.
 */
#include "flow/game.h"
#include "menus/buttons.h"
#include "scenes/game/interface.h"
#include "services/ads/native_ads_google.h"
#include "state/base.h"

namespace Tessavon {

void addPausePanel(ui::Element& canvas, Game& game, InterfaceParts& parts) {
    const Dialog pause = dialog(canvas, "PausePanel", "Hud.Paused", 680);
    pause.root.bind(game.Pause).hidden();
    // Online the others play on, and this device's countdown with them.
    if (Base.online) label(pause.sheet, "Hud.ClockRuns", theme::note.centred()).named("ClockRuns");
    textButton(pause.sheet, "Resume", "Common.Continue", Buttons::ButContinueGame, theme::primaryButton,
               "play");
    textButton(pause.sheet, "Rules", "Hud.Rules", Buttons::ButHepl, theme::button, "rules")
        .bind(parts.pauseRules);
    textButton(pause.sheet, "Settings", "Hud.Settings", Buttons::ButSetting, theme::button, "settings")
        .bind(parts.pauseSettings);
    textButton(pause.sheet, "Menu", "Hud.Menu", Buttons::ButMenu, theme::button, "home");

    // The ad hangs from the canvas, not from the dialog, so it does not follow `game.Pause` in and
    // out of sight and needs its own reference, `game.NativePause`.
    auto& ad = canvas.child("NativePause").at(anchor::bottom, {0, theme::margin}).size(900, 140);
    addNativeAd(ad.bind(game.NativePause).hidden().object(), ad);
}

} // namespace Tessavon
