#pragma once

#include <functional>

namespace support {

/// Runs frames of the living world, leaving time for other threads, until `done`. Throws
/// `std::runtime_error` if that takes a minute.
void awaitBackgroundWork(const std::function<bool()>& done);

} // namespace support
