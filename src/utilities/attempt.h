#pragma once

#include "platform/log.h"

#include <exception>
#include <string>

namespace Utilities {

/// Runs `work` and tells whether it came to its end. If it throws, the debug log gets `prefix` and the
/// reason at `level`.
template <class Work>
bool attempt(Work&& work, std::string_view prefix = {},
             platform::LogLevel level = platform::LogLevel::Error) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        platform::log(level, std::string(prefix) + failure.what());
        return false;
    }
}

} // namespace Utilities
