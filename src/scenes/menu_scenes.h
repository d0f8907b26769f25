#pragma once

namespace Tessavon {

void buildMenuScene();
void buildSettingsScene();
/// The rules, page by page.
void buildHelpScene();
/// The table of games won and lost, the rating and the ring.
void buildStatisticsScene();

} // namespace Tessavon
