#pragma once

#include <exception>

namespace engine {

void logException(const std::exception& error);

/// Runs one callback. An exception is logged and ends only that callback.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        logException(error);
    }
}

} // namespace engine
