#pragma once

namespace Tessavon {

/// Puts `Base`, `Settings`, `SettingPlayer` and `Statistics` back as they are when the program starts, for
/// a process that runs one world after another. No file is touched.
void resetProcessState();

} // namespace Tessavon
