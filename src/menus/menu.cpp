/*
 * On creation the menu loads the settings and statistics, then takes the first branch that
 * applies: choice of language, tutorial or rating request. The first frame clears what is left of
 * an online game and may sign the player in. Choosing a language loads the menu scene again, so
 * the same checks run anew.
 */
#include "menus/menu.h"

#include "engine/screen.h"
#include "engine/world.h"
#include "localization/localization_manager.h"
#include "menus/buttons.h"
#include "menus/setting.h"
#include "platform/log.h"
#include "services/ads/ads_manager.h"
#include "services/game_service/google_play_init.h"
#include "services/multiplayer.h"
#include "services/rating/review.h"
#include "sound/sounds.h"
#include "state/base.h"
#include "state/settings.h"
#include "state/statistics.h"

namespace Tessavon {
namespace {

// The values of the remote number "typeReview".
constexpr std::string_view ownPanel = "0";
constexpr std::string_view prefetchedSheet = "1";
constexpr std::string_view ownPanelOnce = "2";

constexpr bool storeHasReviewSheet = BaseState::TypeMarket == "Google";

bool ratingDue() {
    // The second comparison is strict: with a threshold of 5, the request becomes due at 6.
    return Base.NumberGamesNow >= 1 && Statistics.NumberGamesRate > Review::instance().countGameReview();
}

void openReviewSheet(std::string_view typeReview) {
    if (typeReview == prefetchedSheet) {
        platform::logInfo("RateGame");
        Review::instance().RateGame();
    } else {
        platform::logInfo("RateGameOnce");
        Review::instance().RateGameOnce();
    }
}

} // namespace

void Menu::onCreate() {
    engine::screen().keepAwake = true;
    // The settings have to be loaded before the volumes, the ads and the test for the first start
    // read them.
    Settings.LoadSettings();
    Statistics.LoadStatistics();
    findSoundPlayers();
    setSoundVolumes(Settings.Sound);
    adsManager().SetStatusAds(Settings.root);
    const std::string typeReview = LocalizationManager::NumberString("typeReview");

    if (Settings.FirstStart) {
        hideButtons();
        Lang->setActive(true);
    } else if (Base.help) {
        hideButtons();
        engine::world().scenes.load("LoadScene");
    } else if (ratingDue()) {
        askForRating(typeReview);
    }
}

void Menu::hideButtons() {
    But0->setActive(false);
    But1->setActive(false);
}

void Menu::askForRating(const std::string& typeReview) {
    // Without a store sheet the own panel is the only way to ask, whatever the remote value; with
    // one, only "0" and "2" choose the panel. Once `Rate` is set the panel stays away, and only a
    // store with a sheet is still asked.
    if (!Statistics.Rate && (!storeHasReviewSheet || typeReview == ownPanel || typeReview == ownPanelOnce)) {
        hideButtons();
        Rate->setActive(true);
        if (storeHasReviewSheet && typeReview == ownPanelOnce) {
            // Saved when the panel is shown, not when it is answered, so with "2" the next request
            // goes on to `RateGameOnce`.
            Statistics.Rate = true;
            Statistics.SaveStatistics();
        }
    } else if (storeHasReviewSheet) {
        openReviewSheet(typeReview);
    }
}

void Menu::onFirstFrame() {
    Base.online = false;
    BaseState::RemovePool();
    onlineClient().disconnect();
    if (Base.NumberGamesNow > 0 && !GooglePlayInit::signedIn()) GooglePlayInit::Instance().Authenticate(true);
}

void Menu::ButStatistics() {
    playClick();
    Buttons::goForward("Statistics");
}

void Menu::Authenticate() {
    GooglePlayInit::Instance().Authenticate(false);
}

void Menu::SignOut() {
    GooglePlayInit::Instance().SignOut();
}

void Menu::ShowAchievementsUI() {
    GooglePlayInit::ShowAchievementsUI();
}

void Menu::ShowLeaderboardUI() {
    GooglePlayInit::ShowLeaderboardUI();
}

void Menu::SetLang(int language) {
    // Cleared before `adoptLanguage`, so that the save in there includes it.
    Settings.FirstStart = false;
    adoptLanguage(language);
    engine::world().scenes.load("Menu");
}

} // namespace Tessavon
