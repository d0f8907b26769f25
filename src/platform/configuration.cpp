/*
 * Builds the configuration from JSON files and holds the one in force. `applyFile` parses a file
 * and passes its root to `readGroup`, which finds a `Target` for each key and lets the `read`
 * overload for the variable's type fill it; nested groups come back to `readGroup`. As a file
 * changes only the settings it names, `readConfiguration` can lay the file in the data folder over
 * the shipped one. Its result takes effect only once it is given to `setConfiguration`.
 */
#include "platform/configuration.h"

#include "platform/paths.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <functional>
#include <map>

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr std::string_view fileName = "config.json";
constexpr std::size_t cipherBlockSize = 16;

/// A value of the file, with the dotted name by which a message points at it.
struct Setting {
    // Refers into the parsed document, which must outlive the setting. In `applyFile` the document
    // is a temporary that lasts until `readGroup` returns.
    const Json& value;
    std::string name;

    void require(bool condition, std::string_view expectation) const {
        if (condition) return;
        const std::string subject = name.empty() ? "the content" : fmt::format("\"{}\"", name);
        throw ConfigurationError(fmt::format("{} must be {}", subject, expectation));
    }

    Setting item(std::size_t index) const { return {value[index], fmt::format("{}[{}]", name, index)}; }
};

/// Reads a setting into the variable that it was made for.
struct Target {
    // The constraint leaves the copying of a `Target` to its copy constructor. The variable is
    // held by reference and must outlive the target. The overloads of `read` stand further down
    // and are found through the namespace of `Setting`.
    template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, Target>) Target(T& variable)
        : readFrom([&variable](const Setting& setting) { read(setting, variable); }) {}

    std::function<void(const Setting&)> readFrom;
};

/// Settings that the file leaves out keep their values.
void readGroup(const Setting& group, const std::map<std::string_view, const Target>& targets) {
    group.require(group.value.is_object(), "an object");
    for (const auto& [key, value] : group.value.items()) {
        // The root has an empty name, so its keys get no leading dot: "services", then
        // "services.leaderboard".
        const Setting setting{value, group.name.empty() ? key : group.name + '.' + key};
        const auto target = targets.find(key);
        if (target == targets.end())
            throw ConfigurationError(fmt::format("{} is not a setting", Json(setting.name).dump()));
        // Dumping the name as JSON adds the quotes and escapes line breaks in a key, which keeps
        // the message on one line.
        target->second.readFrom(setting);
    }
}

void read(const Setting& setting, std::string& text) {
    setting.require(setting.value.is_string(), "a text");
    text = setting.value.get<std::string>();
}

void read(const Setting& setting, std::int64_t& number) {
    setting.require(setting.value.is_number_integer(), "a whole number");
    number = setting.value.get<std::int64_t>();
}

template <std::size_t Count>
void read(const Setting& setting, std::array<std::string, Count>& texts) {
    // The count must match exactly, so a file cannot replace just some of the texts in a list.
    setting.require(setting.value.is_array() && setting.value.size() == Count,
                    fmt::format("a list of {} texts", Count));
    for (std::size_t i = 0; i < Count; ++i)
        read(setting.item(i), texts[i]);
}

void read(const Setting& setting, ServerAddress& address) {
    std::string text;
    read(setting, text);
    const auto parsed = ServerAddress::parse(text);
    setting.require(parsed.has_value(), "of the form HOST:PORT");
    address = *parsed;
}

void read(const Setting& setting, std::vector<SpreadsheetConfiguration::Sheet>& sheets) {
    setting.require(setting.value.is_array(), "a list");
    // Unlike a group, a list replaces the former one whole: one sheet laid over three leaves one.
    // The new entries start out empty, so an old name cannot satisfy the check below.
    sheets.assign(setting.value.size(), {});
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        readGroup(setting.item(i), {{"name", sheets[i].name}, {"id", sheets[i].id}});
        setting.item(i).require(!sheets[i].name.empty(), "given a name");
    }
}

void read(const Setting& setting, SpreadsheetConfiguration& spreadsheet) {
    readGroup(setting,
              {{"address", spreadsheet.address}, {"id", spreadsheet.id}, {"sheets", spreadsheet.sheets}});
}

void read(const Setting& setting, ServiceIds& ids) {
    readGroup(setting, {{"leaderboard", ids.leaderboard},
                        {"winAchievements", ids.winAchievements},
                        {"ratingAchievements", ids.ratingAchievements},
                        {"nativeAdUnit", ids.nativeAdUnit}});
}

void read(const Setting& setting, CipherConfiguration& cipher) {
    readGroup(setting, {{"passPhrase", cipher.passPhrase}, {"salt", cipher.salt}, {"iv", cipher.iv}});
    // Checked after the group is merged, so a file that sets only the salt passes with the IV that
    // was read before it.
    setting.require(cipher.iv.size() == cipherBlockSize, "given an \"iv\" of 16 bytes");
}

Json parseJson(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the file, which may hold the pass phrase.
        const auto before = std::string_view(text).substr(0, error.byte - 1);
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        throw ConfigurationError(fmt::format("line {} is not valid JSON", line));
    } catch (const Json::out_of_range&) {
        // The parser throws this for a number that no `double` can hold, such as 1e999.
        throw ConfigurationError("a number is too large");
    }
}

// The target changes while the file is being read, so it may be half updated after an exception.
// Both callers pass a local variable, which is then discarded.
void applyFile(const Path& path, Configuration& target) {
    try {
        readGroup({parseJson(readFileOrThrow(path)), ""}, {{"server", target.server},
                                                           {"spreadsheet", target.spreadsheet},
                                                           {"storePage", target.storePage},
                                                           {"services", target.services},
                                                           {"cipher", target.cipher}});
    } catch (const FileError& error) {
        // The text of a `FileError` already names the path, so none is put in front of it.
        throw ConfigurationError(error.what());
    } catch (const ConfigurationError& error) {
        throw ConfigurationError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

Configuration readShipped() {
    Configuration shipped;
    applyFile(assetPath(fileName), shipped);
    return shipped;
}

Configuration& inForce() {
    // Read on the first call. If that throws, the variable stays uninitialised and the next call
    // tries again. `setConfiguration` comes through here too, so the shipped file is read even if
    // it is replaced at once.
    static Configuration current = readShipped();
    return current;
}

} // namespace

std::optional<ServerAddress> ServerAddress::parse(std::string_view text) {
    // The last colon separates the port, so the host may contain others: "::1:80" gives "::1" and
    // 80.
    const std::size_t colon = text.rfind(':');
    if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
    ServerAddress address{std::string(text.substr(0, colon))};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    // A port above 65535 or an empty one sets `error`; "80x" stops before the end.
    if (error != std::errc() || stop != end || address.port == 0) return std::nullopt;
    return address;
}

Configuration readConfiguration() {
    Configuration result = readShipped();
    if (const Path own = dataPath(fileName); fileExists(own)) applyFile(own, result);
    return result;
}

const Configuration& configuration() {
    return inForce();
}

void setConfiguration(Configuration value) {
    inForce() = std::move(value);
}

} // namespace platform
