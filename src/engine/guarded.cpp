#include "engine/guarded.h"

#include "platform/log.h"

namespace engine {

void logException(const std::exception& error) {
    platform::log(platform::LogLevel::Exception, error.what());
}

} // namespace engine
