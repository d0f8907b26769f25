#include "online/seat_secret.h"

#include "net/hosted_room.h"
#include "net/limits.h"
#include "platform/cipher.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <fmt/core.h>
#include <sys/stat.h>

namespace Tessavon {
namespace {

constexpr std::string_view fileName = "seat.secret";

/// A file that others could read is made private again; the secret in it may already be known, but a
/// new one would lose the seats of a running game.
void keepPrivate(const platform::Path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || (status.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
    platform::logWarning(
        fmt::format("{} could be read by others; it is now the owner's alone", path.string()));
    ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
}

} // namespace

std::string seatSecret() {
    const platform::Path path = platform::dataPath(fileName);
    if (std::optional<std::string> text = platform::readFile(path)) {
        std::string secret = text->substr(0, text->find_first_of("\r\n"));
        if (net::isValidSecret(secret)) {
            keepPrivate(path);
            return secret;
        }
        platform::logWarning(fmt::format("{} is damaged; a new secret replaces it, and the seats of any "
                                         "running game are lost",
                                         path.string()));
    }
    // Files are written owner-only and whole, so no other user ever sees the secret.
    std::string secret = platform::toHex(platform::randomBytes(net::limits::secretBytes));
    platform::writeFile(path, secret + '\n');
    return secret;
}

} // namespace Tessavon
