/*
 * Stores each log line as it arrives and reports the exceptions left over when the watch ends.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

namespace support {

LogWatch::LogWatch()
    : redirect_([this](platform::LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      }) {}

LogWatch::~LogWatch() {
    // `ADD_FAILURE` does not stop the loop, so every unclaimed exception is reported.
    for (const Line& line : lines_)
        if (line.level == platform::LogLevel::Exception) ADD_FAILURE() << "Logged exception: " << line.text;
}

// Claimed lines are erased, so they count only once; an empty `text` claims all.
int LogWatch::take(std::string_view text) {
    const auto matches = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::erase_if(lines_, matches));
}

std::vector<std::string> LogWatch::lines() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const Line& line : lines_)
        texts.push_back(line.text);
    return texts;
}

} // namespace support
