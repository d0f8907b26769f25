#pragma once

namespace Tessavon {

void buildMenuScene();
void buildSettingsScene();

} // namespace Tessavon
