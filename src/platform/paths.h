#pragma once

#include "platform/files.h"

#include <string_view>

/// Where the game's files are. Every function is safe on any thread.
namespace platform {

/// The folder of the player's files: `tessavon` in the user's XDG data folder, unless it was set.
/// It is created by the first write.
Path dataFolder();
void setDataFolder(const Path& folder);
/// A file below the data folder. A leading "/" of `relativePath` does not lead out of it.
Path dataPath(std::string_view relativePath);

/// The shipped assets, found from the place of the running program.
Path assetFolder();
Path assetPath(std::string_view relativePath);

} // namespace platform
