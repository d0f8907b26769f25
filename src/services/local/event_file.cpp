/*
 * Turns events and user properties into JSON lines, gathers them in `unwritten_` and moves them to
 * the file once collecting has started. Public methods that touch the shared state take the lock,
 * and `append` and `flush` rely on it being held. Both the buffer and the file are cut to the same
 * size limit, whole lines at a time.
 */
#include "services/local/event_file.h"

#include "platform/paths.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <random>

namespace Tessavon {
namespace {

using Json = nlohmann::ordered_json;

std::string timestamp(DateTime time) {
    return fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

std::string lineOf(const Json& entry) {
    // An indent of -1 keeps the entry on one line, and line feeds inside strings are escaped.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

Json parametersOf(const AnalyticsEvent& event) {
    Json parameters = Json::object();
    for (const AnalyticsEvent::Parameter& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    return parameters;
}

std::string randomId() {
    std::random_device source;
    // Two draws of eight hexadecimal digits each, padded with zeros, give 16 characters.
    return fmt::format("{:08x}{:08x}", source(), source());
}

/// `lines` must end with a line feed.
void dropOldestLines(std::string& lines) {
    if (lines.size() <= EventFile::sizeLimit) return;
    // The search begins one character before the cut, so a line that starts right at the cut
    // survives. With 10 bytes too many it starts at index 9: a line feed there removes just those
    // 10, otherwise the line that is cut through goes as a whole. A single line above the limit
    // leaves nothing.
    lines.erase(0, lines.find('\n', lines.size() - EventFile::sizeLimit - 1) + 1);
}

} // namespace

DependencyStatus EventFile::checkDependencies() {
    const bool usable = platform::createFolder(platform::dataFolder());
    return usable ? DependencyStatus::Available : DependencyStatus::Unavailable;
}

void EventFile::startCollecting() {
    const std::lock_guard locked(lock_);
    collecting_ = true;
    // Writes what was gathered before collecting began.
    flush();
}

void EventFile::setUserProperty(const std::string& name, const std::string& value) {
    const std::lock_guard locked(lock_);
    append(lineOf({{"time", timestamp(calendar_())}, {"property", name}, {"value", value}}));
}

void EventFile::setUserId(const std::string& id) {
    const std::lock_guard locked(lock_);
    userId_ = id;
}

void EventFile::setSessionTimeout(std::chrono::seconds timeout) {
    const std::lock_guard locked(lock_);
    sessionTimeout_ = timeout;
}

void EventFile::send(const AnalyticsEvent& event) {
    const std::lock_guard locked(lock_);
    const DateTime now = calendar_();
    // The pause is measured from the previous event, not from the start of the session. With 30
    // minutes, events at 10:00, 10:20 and 10:45 share a session, and one at 11:16 starts the next.
    // The first event is compared with the epoch and so starts one too.
    if (now - std::exchange(lastEvent_, now) > sessionTimeout_) sessionStart_ = now;
    append(lineOf({{"time", timestamp(now)},
                   {"user", userId_},
                   {"session", timestamp(sessionStart_)},
                   {"event", event.name},
                   {"parameters", parametersOf(event)}}));
}

std::string EventFile::instanceId() {
    const std::lock_guard locked(lock_);
    const platform::Path path = platform::dataPath(idFileName);
    if (!platform::fileExists(path)) platform::writeFileOrThrow(path, randomId());
    return platform::readFileOrThrow(path);
}

void EventFile::reset() {
    const std::lock_guard locked(lock_);
    unwritten_.clear();
    // Makes the next event start a new session.
    lastEvent_ = {};
    platform::removeFile(platform::dataPath(fileName));
    platform::removeFile(platform::dataPath(idFileName));
}

void EventFile::append(const std::string& line) {
    unwritten_ += line;
    dropOldestLines(unwritten_);
    flush();
}

void EventFile::flush() {
    if (!collecting_ || unwritten_.empty()) return;
    const platform::Path path = platform::dataPath(fileName);
    std::string lines = platform::readFile(path).value_or("");
    // A last line without its line feed would otherwise run into the next entry.
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    lines += unwritten_;
    dropOldestLines(lines);
    // The whole file is written anew each time. After a failure the lines stay in `unwritten_` for
    // the next flush.
    if (platform::writeFile(path, lines)) unwritten_.clear();
}

} // namespace Tessavon
