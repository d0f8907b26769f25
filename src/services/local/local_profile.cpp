/*
 * Keeps the player's records in memory and writes the whole file after each change that matters.
 * Signing in has to come first, since it replaces `records_` with what the file holds.
 */
#include "services/local/local_profile.h"

#include "localization/localization_manager.h"
#include "platform/paths.h"
#include "services/local/later.h"
#include "services/local/profile_screens.h"
#include "services/local/service_file.h"

namespace Tessavon {

// The member names are the keys in the file; renaming one makes existing profiles fail to parse.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ProfileRecords, bestScores, unlocked)

void LocalProfile::signIn(SignInAnswer answer) {
    answerLater([this, answer = std::move(answer)] {
        records_ = readServiceFile<ProfileRecords>(fileName);
        // A damaged profile has been set aside by the read, so it counts as missing here and a
        // fresh one is written.
        signedIn_ = platform::fileExists(platform::dataPath(fileName)) || save();
        answer(signedIn_ ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

std::string LocalProfile::displayName() const {
    return LocalizationManager::Localize("Service.Profile");
}

void LocalProfile::reportScore(const std::string& leaderboard, int score) {
    // `emplace` leaves an existing entry alone. With a best of 1500, a score of 1450 returns below
    // and 1520 replaces it; a first score is saved whatever its value.
    const auto [best, isFirst] = records_.bestScores.emplace(leaderboard, score);
    if (!isFirst && score <= best->second) return;
    best->second = score;
    save();
}

void LocalProfile::reportProgress(const std::string& achievement, int percent) {
    // Partial progress is not stored, and repeating an unlocked achievement causes no write, since
    // `insert` then reports false.
    if (percent >= complete && records_.unlocked.insert(achievement).second) save();
}

void LocalProfile::showAchievements() {
    openAchievements(records_);
}

void LocalProfile::showLeaderboard() {
    openLeaderboard(records_, displayName());
}

bool LocalProfile::save() const {
    return writeServiceFile(fileName, records_);
}

} // namespace Tessavon
