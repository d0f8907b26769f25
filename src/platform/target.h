#pragma once

namespace platform {

/// Whether this build runs in a browser, where texts keep to English.
#ifdef __EMSCRIPTEN__
inline constexpr bool webBuild = true;
#else
inline constexpr bool webBuild = false;
#endif

} // namespace platform
