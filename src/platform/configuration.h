#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;

    /// Reads "HOST:PORT"; nothing if the host is empty or the port is not 1 to 65535.
    static std::optional<ServerAddress> parse(std::string_view text);
};

/// Where the texts are kept up to date. With an empty address nothing is requested.
struct SpreadsheetConfiguration {
    struct Sheet {
        std::string name;    ///< The built-in sheet that it replaces.
        std::int64_t id = 0; ///< Its tab in the spreadsheet.
    };

    std::string address;
    std::string id;
    std::vector<Sheet> sheets;
};

/// The ids under which the game is known to its outside services.
struct ServiceIds {
    std::string leaderboard;
    std::array<std::string, 10> winAchievements;
    std::array<std::string, 10> ratingAchievements;
    std::string nativeAdUnit;
};

/// The cipher of the table cache. Files can only be read with the values that wrote them.
struct CipherConfiguration {
    std::string passPhrase;
    std::string salt;
    std::string iv; ///< Exactly 16 bytes.
};

/// The shipped `config.json`, with whatever `config.json` in the data folder sets in its place.
struct Configuration {
    ServerAddress server;
    SpreadsheetConfiguration spreadsheet;
    std::string storePage; ///< Where a player rates or updates the game; empty if there is none.
    ServiceIds services;
    CipherConfiguration cipher;
};

/// Its message is one line that names the file and what is wrong with it.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads both files. Throws `ConfigurationError` for bad JSON, an unknown setting or a bad value.
Configuration readConfiguration();

/// The configuration in force: the shipped one until another is set. Throws `ConfigurationError` if the
/// shipped one is needed and cannot be read.
const Configuration& configuration();

/// No other thread may be reading the configuration.
void setConfiguration(Configuration value);

} // namespace platform
