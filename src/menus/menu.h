#pragma once

#include "engine/vocabulary.h"

namespace Tessavon {

/// The main menu. Each time it comes alive it reads the settings and statistics, and then asks for a
/// language, starts the tutorial or asks for a rating if one of them is due.
class Menu final : public Component {
public:
    /// The two groups of buttons.
    Ref<Object> But0, But1;
    /// The choice of a language at the first start.
    Ref<Object> Lang;
    /// The game's own rating panel.
    Ref<Object> Rate;

    static void ButStatistics();
    static void Authenticate();
    static void SignOut();
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    /// Ends the first start with that language, and opens the menu anew.
    static void SetLang(int language);

private:
    void onCreate() override;
    void onFirstFrame() override;

    void hideButtons();
    void askForRating(const std::string& typeReview);
};

} // namespace Tessavon
