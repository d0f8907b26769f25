#pragma once

#include "services/local/local_profile.h"

// The screens of the local game service. Each opens in front of whatever is shown.
namespace Tessavon {

void openAchievements(const ProfileRecords& records);
void openLeaderboard(const ProfileRecords& records, const std::string& playerName);

} // namespace Tessavon
