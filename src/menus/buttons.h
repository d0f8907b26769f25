#pragma once

#include "engine/vocabulary.h"

namespace Tessavon {

/// What one scene hands to the next about the way back.
struct Switch {
    /// The scene that a forward button last left; empty until then.
    static std::string& PreviousScene();
};

/// The handlers of the buttons of every screen. Each plays the click, unless it says otherwise.
class Buttons final : public Component {
public:
    /// On the button of this name, which begins with a Cyrillic letter, the component lets it be pressed
    /// only when there is a saved game.
    static constexpr const char* continueButton = "\u0421ontinue";

    // Between the scenes.
    static void ButNewGame();
    static void ButStartGame();
    static void ButContinue();
    static void ButSetting();
    /// Opens the rules.
    static void ButHepl();
    static void ButMenu();
    static void ButLobby();
    static void ButExit();
    static void ButReallyExit() { ButExit(); }
    /// Does what "back" means in the active scene.
    static void ButBack();
    static void RemovePool();
    /// Notes the active scene as the way back, and loads another. No click.
    static void goForward(const std::string& scene);

    // The settings, the first choice of a language, and the rules.
    static void ButSetSound();
    static void ButVibration();
    static void ButSetAnimationColliders();
    static void ButSetLookClossed();
    static void ButSetLang(int language);
    static void ButSetLangStart(int language);
    static void ButPage(int step);

    // The seats of a new game.
    static void ButPlayer(int row);
    static void ButSavePlayer();
    static void ButClosePlayer();
    static void ButSelectedIcon(int icon);
    static void ButSelectedColor(int color);
    static void ButSelectedComp(bool computer);
    /// These three play no click.
    static void ButSelectedCompTumbler();
    static void ButSelectedCompLvl(int level);
    static void ButSelectedCompLvlStar(int level);
    static void ButDeletePlayer(int row);
    /// Lets the seat of that row move first.
    static void ButSelectedGamerPlay(int row);
    static void ButSelectedRandomPlay();

    // In a game.
    static void SelectCard();
    static void NoSelectGamer();
    static void SelectGamer();
    static void ButPause();
    static void ButContinueGame();
    /// Shows the finished board; the first time, after an ad.
    static void ButLookMap();

private:
    void onFirstFrame() override;
};

} // namespace Tessavon
