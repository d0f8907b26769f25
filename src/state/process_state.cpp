/*
 * Replaces the four global state objects with freshly default-built ones, dropping whatever they
 * held.
 */
#include "state/process_state.h"

#include "state/base.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "state/statistics.h"

namespace Tessavon {

void resetProcessState() {
    Base = {};
    Settings = {};
    SettingPlayer = {};
    Statistics = {};
}

} // namespace Tessavon
