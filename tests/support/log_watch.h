#pragma once

#include "platform/log.h"

#include <string>
#include <vector>

namespace support {

/// Collects the debug log while it lives, and fails the test for each exception that was logged and
/// not claimed with `take`.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Claims the lines that contain `text` and tells how many there were.
    int take(std::string_view text);
    /// The lines not claimed so far.
    std::vector<std::string> lines() const;

private:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    std::vector<Line> lines_;
    platform::LogRedirect redirect_;
};

} // namespace support
