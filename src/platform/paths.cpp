/*
 * Finds the folders for the player's files and for the shipped assets. The data folder is the one
 * set by setDataFolder or else a default worked out from the environment on each call; a mutex
 * guards the choice. The asset folder is worked out once and kept.
 */
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

/// The XDG rules ignore a variable that is empty or not an absolute path.
std::optional<Path> pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || *value != '/') return std::nullopt;
    return value;
}

Path homeFolder() {
    // Without a usable HOME, the user database is asked, and the current folder is the last
    // resort.
    if (const auto home = pathFromEnvironment("HOME")) return *home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? Path(user->pw_dir) : std::filesystem::current_path();
}

Path defaultDataFolder() {
    const auto dataHome = pathFromEnvironment("XDG_DATA_HOME");
    return (dataHome ? *dataHome : homeFolder() / ".local/share") / "tessavon";
}

std::mutex dataFolderMutex;
// Empty means that none was chosen, so setting an empty path brings the default back.
Path chosenDataFolder;

} // namespace

Path dataFolder() {
    const std::lock_guard lock(dataFolderMutex);
    return chosenDataFolder.empty() ? defaultDataFolder() : chosenDataFolder;
}

void setDataFolder(const Path& folder) {
    const std::lock_guard lock(dataFolderMutex);
    chosenDataFolder = folder;
}

Path dataPath(std::string_view relativePath) {
    // Joining an absolute path would replace the folder, so the root is taken off first: "/a/b"
    // ends up as a/b below it.
    return dataFolder() / Path(relativePath).relative_path();
}

Path assetFolder() {
    // Two steps up from the program: /opt/x/bin/game leads to /opt/x/share/tessavon.
    static const Path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tessavon";
    return folder;
}

Path assetPath(std::string_view relativePath) {
    return assetFolder() / Path(relativePath).relative_path();
}

} // namespace platform
