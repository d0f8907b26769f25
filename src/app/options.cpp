/*
 * Turns the command line into `Options` and puts them into effect. Parsing only fills the struct,
 * with one callback for each option that converts its text or throws; it touches no files.
 * Applying comes second: it checks the assets, settles the data folder and sets the configuration.
 * Errors of either step are exceptions whose text is meant for the user.
 */
#include "app/options.h"

#include "platform/paths.h"
#include "platform/version.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

namespace Tessavon {
namespace {

constexpr platform::PixelSize smallestWindow{320, 240};
constexpr int longestWindowSide = 8192;

// Gives 0 for text that is no number, such as "80a" or "", and for one above the limit or too
// large for an int. As 0 lies below the smallest window, `parseSize` needs no separate test for
// failure. A negative number passes through and fails there in the same way.
int sideOf(std::string_view digits) {
    int side = 0;
    const char* end = digits.data() + digits.size();
    const bool whole = std::from_chars(digits.data(), end, side).ptr == end;
    return whole && side <= longestWindowSide ? side : 0;
}

platform::PixelSize parseSize(std::string_view text) {
    // Splits at the first "x". From "800x600x2" the second part is "600x2", which `sideOf` turns
    // into 0, so the whole is refused.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const platform::PixelSize size{sideOf(text.substr(0, cross)), sideOf(text.substr(cross + 1))};
        if (size.width >= smallestWindow.width && size.height >= smallestWindow.height) return size;
    }
    throw std::runtime_error(fmt::format("--size: \"{0}\" is not WxH from {1}x{2} to {3}x{3}", text,
                                         smallestWindow.width, smallestWindow.height, longestWindowSide));
}

platform::ServerAddress parseServer(std::string_view text) {
    if (auto address = platform::ServerAddress::parse(text)) return *address;
    throw std::runtime_error(fmt::format("--server: \"{}\" is not HOST:PORT", text));
}

void requireAssets() {
    for (const char* part : {"config.json", "art", "cards", "Localization", "sounds", "tables"}) {
        if (!platform::fileExists(platform::assetPath(part)))
            throw std::runtime_error("the game's assets are missing: " + platform::assetPath(part).string());
    }
}

void requireDataFolder() {
    std::error_code error;
    // A folder that exists already is no error, so this both creates and checks.
    std::filesystem::create_directories(platform::dataFolder(), error);
    if (!error) return;
    throw std::runtime_error(
        fmt::format("cannot use the data folder {}: {}", platform::dataFolder().string(), error.message()));
}

} // namespace

std::optional<Options> parseOptions(int count, const char* const* arguments, std::ostream& out) {
    Options options;
    CLI::App line("Tessavon, a tile-laying game for two to six players.", "tessavon");
    // `take` runs during `line.parse`, so what `parseServer` or `parseSize` throws comes out of
    // that call.
    const auto option = [&](const char* name, const char* form, const char* help, auto take) {
        line.add_option_function<std::string>(name, take, help)->type_name(form);
    };
    option("--data-dir", "FOLDER", "Where settings, statistics and the saved game are kept",
           [&](const std::string& text) { options.dataFolder = text; });
    option("--server", "HOST:PORT", "The server for online games",
           [&](const std::string& text) { options.server = parseServer(text); });
    option("--size", "WxH", "The size of the window",
           [&](const std::string& text) { options.windowSize = parseSize(text); });
    line.set_version_flag("--version", fmt::format("tessavon {}", platform::appVersion()));
    try {
        // The help and the version arrive as `CLI::Success`. Real parse errors are not caught
        // here; they are `std::runtime_error` too and go on to the caller.
        line.parse(count, arguments);
    } catch (const CLI::Success& request) {
        line.exit(request, out);
        return std::nullopt;
    }
    return options;
}

void applyOptions(const Options& options) {
    // Comes first, so that no data folder is made when the assets are missing.
    requireAssets();
    if (options.dataFolder) platform::setDataFolder(*options.dataFolder);
    // Works on the folder that is set at this moment, so the user's choice has to be in place
    // before.
    requireDataFolder();
    platform::Configuration configuration = platform::readConfiguration();
    // The command line overrides what was read from the configuration.
    if (options.server) configuration.server = *options.server;
    platform::setConfiguration(std::move(configuration));
}

} // namespace Tessavon
