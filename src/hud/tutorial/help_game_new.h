#pragma once

#include "board/tutorial.h"
#include "engine/ui/control.h"
#include "hud/tutorial/help_game.h"
#include "hud/tutorial/open_help_new.h"

namespace Tessavon {

/// Runs the tutorial game: shows the windows of each step, and takes the place of the pause and the hints.
class HelpGameNew final : public Tutorial {
public:
    /// By step. A step may have none, and one window may serve several steps.
    using Windows = List<Ref<OpenHelpNew>>;

    Windows windowsTop;   ///< The messages.
    Windows windowsRight; ///< The rules that they apply.
    Windows windowsOther; ///< Frames around what they speak of.
    Windows otherSprite;  ///< Pointers to what is to be tapped.

    Ref<HelpGame> helpGameOld;
    Ref<Object> pause, help; ///< The buttons that the tutorial hides.
    Ref<Object> endHelpGame; ///< The skip button.
    /// The ways from the pause to the rules and the settings. They stay shut after the last step too: this
    /// game is never saved, so there would be no way back to it.
    Ref<engine::ui::Control> helpPause, settingPause;

    /// Does nothing when no tutorial runs.
    void NextMessage() override;
    /// Skips the rest of the tutorial and of its game, which goes on to the final scoring.
    void EndHelpGame();

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void SetActivWindows();
    static void ActivWindow(const Windows& windows);
    void finish();
    void announceComputer();

    float secondsAtStep_ = 0;
};

} // namespace Tessavon
