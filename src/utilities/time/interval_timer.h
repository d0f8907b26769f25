#pragma once

#include <string>

/// Named stopwatches on the world's real time, which the time scale does not touch.
namespace Utilities::IntervalTimer {

/// Starts the stopwatch, or starts it again.
void StartTimer(const std::string& key);
/// The seconds since it was started; 0 if it is not running.
float GetTimer(const std::string& key);
/// As `GetTimer`, and forgets the stopwatch.
float StopTimer(const std::string& key);
/// Writes the reading to the debug log as an error, so that it stands out.
void DebugLog(const std::string& key);
void Clear();

} // namespace Utilities::IntervalTimer
