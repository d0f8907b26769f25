/*
 * Builds room names and reads the mode back out of them, so that the lobby can sort rooms by name
 * alone.
 */
#include "online/room_name.h"

#include "engine/world.h"
#include "localization/localization_manager.h"
#include "state/base.h"

#include <fmt/core.h>

namespace Tessavon {

std::string newRoomName() {
    int digit = 0;
    for (int mode = 0; mode < modeFlagCount; ++mode)
        if (Base.gameMod[mode]) digit = mode + 1;
    // The range starts at 1'000'000, so there are seven digits without padding.
    return fmt::format("{}{}", digit, engine::world().random.range(1'000'000, 9'999'999));
}

std::optional<int> modeOfRoom(const std::string& name) {
    // '1' gives 0 and '3' gives 2; '0' gives -1 and, like an empty name, no mode.
    const int mode = name.empty() ? -1 : name.front() - '1';
    return mode >= 0 && mode < onlineModeCount ? std::optional(mode) : std::nullopt;
}

std::string roomTitle(const std::string& name) {
    return LocalizationManager::Localize("Lobby.Table") + name;
}

} // namespace Tessavon
