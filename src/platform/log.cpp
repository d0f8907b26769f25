/*
 * Hands each log line to the current sink, or to standard error when there is none. One mutex
 * guards both the sink and the output, so lines do not mix and a sink is not swapped in mid-call.
 */
#include "platform/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {
namespace {

std::mutex logMutex;
LogRedirect::Sink currentSink;

std::string_view prefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Exception: return "exception: ";
    }
    return "";
}

} // namespace

void log(LogLevel level, std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    const std::lock_guard lock(logMutex);
    if (currentSink) return currentSink(level, text);
    const std::string line = fmt::format("{}{}\n", prefixOf(level), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

LogRedirect::LogRedirect(Sink sink) {
    const std::lock_guard lock(logMutex);
    previous_ = std::exchange(currentSink, std::move(sink));
}

// Puts back the sink found on construction, so redirects must end in reverse order of their
// creation.
LogRedirect::~LogRedirect() {
    const std::lock_guard lock(logMutex);
    currentSink = std::move(previous_);
}

} // namespace platform
