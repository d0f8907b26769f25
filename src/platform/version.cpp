/*
 * Gives out the version that the TESSAVON_VERSION macro carries.
 */
#include "platform/version.h"

namespace platform {

std::string_view appVersion() {
    return TESSAVON_VERSION;
}

} // namespace platform
