/*
 * Builds the achievements and leaderboard screens inside an `Overlay`, from the records passed in
 * and the ids in the configuration. The records are read only while a screen is built, so an open
 * one does not follow later changes. Achievements come in two series, each drawn badge by badge
 * and counted on the way for the tally at the top.
 */
#include "services/local/profile_screens.h"

#include "localization/localization_manager.h"
#include "platform/configuration.h"
#include "services/game_service/google_play_init.h"
#include "services/local/overlay.h"

namespace Tessavon {
namespace {

/// Achievements that are earned one after the other.
struct Series {
    const char* titleKey;
    const char* icon;
    GooglePlayInit::Thresholds thresholds;
    // Runs parallel to `thresholds`: the same index in both describes one badge. The number of ids
    // sets the number of badges, so there must be at least as many thresholds.
    GooglePlayInit::Ids ids;
};

// `step` is an index from 0 into both lists of the series. The badge is named after its id and
// shows the threshold as its text; a locked one is muted and gets a padlock in the corner.
void addBadge(ui::Element& row, const Series& series, int step, bool unlocked) {
    ui::Element& badge = ui::plate(row, series.ids[step], unlocked ? theme::chosen : theme::well);
    badge.height(180).column(12, ui::Align::Centre, ui::Align::Centre);
    const Color faint = theme::muted.withAlpha(0.35F);
    ui::icon(badge, series.icon, 80, unlocked ? theme::gold : faint);
    if (!unlocked)
        ui::icon(badge, "lock", 30, theme::muted).named("Lock").floating().at(anchor::topRight, {-10, -10});
    const ui::TextStyle style = theme::buttonText.colored(unlocked ? theme::cream : theme::muted);
    ui::text(badge, std::to_string(series.thresholds[step]), style);
}

/// Tells how many of them are unlocked.
int addSeries(ui::Element& sheet, const Series& series, const ProfileRecords& records) {
    label(sheet, series.titleKey, theme::body.bold());
    ui::Element& row = sheet.child("Series").grid(series.ids.count(), 14);
    int count = 0;
    for (int step = 0; step < series.ids.count(); ++step) {
        // Matched by the configured id, so an achievement stored under another id shows as locked.
        const bool unlocked = records.unlocked.contains(series.ids[step]);
        addBadge(row, series, step, unlocked);
        // Adds 1 for an unlocked badge and 0 for a locked one.
        count += unlocked;
    }
    return count;
}

void addBestRating(ui::Element& sheet, const std::string& playerName, int rating) {
    label(sheet, "Service.BestRating", theme::note.centred());
    ui::Element& row = ui::plate(sheet, "Best", theme::chosen).height(150).row(theme::margin);
    row.pad(theme::margin, 0);
    ui::icon(row, "crown", 80, theme::gold);
    ui::text(row, playerName, theme::body.sized(44).bold()).grow();
    ui::text(row, std::to_string(rating), theme::heading.sized(64)).named("Rating");
}

void addFootnote(ui::Element& sheet) {
    label(sheet, "Service.OnThisDevice", theme::note.centred());
}

} // namespace

void openAchievements(const ProfileRecords& records) {
    const platform::ServiceIds& ids = platform::configuration().services;
    // These ids have to be the ones under which progress was reported to the profile, or nothing
    // matches.
    const Series wins{"Service.Wins", "trophy", GooglePlayInit::WinGames, ids.winAchievements};
    const Series ratings{"Service.BestRating", "medal", GooglePlayInit::RatingGames, ids.ratingAchievements};

    ui::Element& sheet = *Overlay::open("AchievementsScreen", "Service.Achievements", 1640).sheet;
    // Added before the series so that it stands above them, but left empty, because the count is
    // known only once the badges have been built.
    auto& tally = ui::text(sheet, {}, theme::note.centred()).named("Tally").get<ui::Text>();
    int unlocked = addSeries(sheet, wins, records);
    unlocked += addSeries(sheet, ratings, records);
    // With ten ids in each series, 3 wins and 2 ratings unlocked give the numbers 5 and 20.
    tally.text =
        LocalizationManager::Localize("Service.Unlocked", unlocked, wins.ids.count() + ratings.ids.count());
    addFootnote(sheet);
}

void openLeaderboard(const ProfileRecords& records, const std::string& playerName) {
    ui::Element& sheet = *Overlay::open("LeaderboardScreen", "Service.Leaderboard", 1000).sheet;
    // Looked up with `find` to tell a player without a score from one whose best is 0: the former
    // gets a message in place of a rating.
    const auto best = records.bestScores.find(platform::configuration().services.leaderboard);
    if (best != records.bestScores.end()) {
        addBestRating(sheet, playerName, best->second);
    } else {
        ui::Element& empty = ui::plate(sheet, "NoScore").column().pad(theme::margin);
        label(empty, "Service.NoScore", theme::paragraph.centred());
    }
    addFootnote(sheet);
}

} // namespace Tessavon
