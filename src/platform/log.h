#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel {
    Info,
    Warning,
    Error,     ///< A failure that was foreseen and handled, such as a damaged file.
    Exception, ///< A fault of the program: an exception ended a callback.
};

/// Writes one line to the debug log, which is the standard error stream. Safe on any thread.
void log(LogLevel level, std::string_view text);

inline void logInfo(std::string_view text) {
    log(LogLevel::Info, text);
}
inline void logWarning(std::string_view text) {
    log(LogLevel::Warning, text);
}
inline void logError(std::string_view text) {
    log(LogLevel::Error, text);
}

/// Sends the debug log to `sink` while it lives. Redirects nest; the sink is called under a lock and
/// must not log.
class LogRedirect {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink previous_;
};

} // namespace platform
