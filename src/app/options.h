#pragma once

#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/media/pixels.h"

#include <iosfwd>
#include <variant>

namespace Tessavon {

/// What the command line of the game asks for.
struct Options {
    std::optional<platform::Path> dataFolder;
    std::optional<platform::ServerAddress> server;
    std::optional<platform::PixelSize> windowSize;
};

/// Gives nothing when it was only asked for the help or the version, which go to `out`. Throws
/// `std::runtime_error`, with a line fit for the user, for a bad command line.
std::optional<Options> parseOptions(int count, const char* const* arguments, std::ostream& out);

/// Sets the data folder and the configuration. Throws `std::runtime_error`, with a line fit for the user,
/// when the assets are missing, the folder cannot be used or the configuration is broken.
void applyOptions(const Options& options);

} // namespace Tessavon
