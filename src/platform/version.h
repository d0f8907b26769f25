#pragma once

#include <string_view>

namespace platform {

/// The version of this build, such as "1.0.0".
std::string_view appVersion();

} // namespace platform
