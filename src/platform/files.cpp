/*
 * Reads and writes whole files, and creates and removes files and folders. The `OrThrow` functions
 * throw a `FileError` that names the action and the path; `readFile` and `writeFile` wrap them and
 * turn the error into a log entry and an empty or false result. New content goes into a temporary
 * file that is then renamed over the target, so a reader finds either the old content or the new,
 * not a mixture.
 */
#include "platform/files.h"

#include "platform/log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

std::string failureText(std::string_view action, const Path& path, std::string_view cause) {
    return fmt::format("Cannot {} {}: {}", action, path.string(), cause);
}

// Must directly follow the call that failed, because later calls may change `errno`.
[[noreturn]] void throwSystemError(std::string_view action, const Path& path) {
    throw FileError(failureText(action, path, std::generic_category().message(errno)));
}

bool succeeded(std::error_code error, std::string_view action, const Path& path) {
    if (error) logError(failureText(action, path, error.message()));
    return !error;
}

// Owns a file descriptor and closes it at the end of the scope, also when an exception leaves it.
// Copies are ruled out, since both would close the same number. A failed open is held as a
// negative number.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers
        // the other 6. One interrupted by a signal is repeated.
        const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

/// Makes a rename in the folder last. Some file systems cannot, and the file is whole either way.
void syncFolder(const Path& path) {
    const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen()) ::fsync(folder.number());
}

std::size_t regularFileSize(const Descriptor& file, const Path& path) {
    struct stat status {};
    // If the open failed, `errno` still holds its cause. The size is asked of the descriptor, not
    // the path, so it belongs to the very file that is read.
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) throwSystemError("read", path);
    if (!S_ISREG(status.st_mode)) throw FileError(failureText("read", path, "not a regular file"));
    return static_cast<std::size_t>(status.st_size);
}

} // namespace

bool fileExists(const Path& path) {
    std::error_code unreachable;
    // A path that cannot be examined counts as absent, so `readFile` returns nothing for it
    // without a log entry.
    return std::filesystem::exists(path, unreachable);
}

std::string readFileOrThrow(const Path& path, std::size_t sizeLimit) {
    // Without O_NONBLOCK, a pipe in the file's place would hang the open.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    const std::size_t size = regularFileSize(file, path);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > sizeLimit) throw FileError(failureText("read", path, "the file is too large"));

    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::read(file.number(), bytes.data() + done, size - done);
        // The file has shrunk since its size was taken; the result is cut to what was read.
        if (count == 0) break;
        if (count < 0 && errno != EINTR) throwSystemError("read", path);
        if (count > 0) done += count;
    }
    bytes.resize(done);
    return bytes;
}

void writeFileOrThrow(const Path& path, std::string_view bytes) {
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(failureText("write", path, error.message()));

    // It lies in the target's folder because a rename cannot cross file systems. `mkostemp`
    // replaces the six X in place, so the string then holds the real name.
    std::string temporary = path.string() + ".tmp-XXXXXX";
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen()) throwSystemError("write", path);
    // The order matters: the bytes are synced before the rename, or a power failure could leave
    // the target's name on incomplete content.
    if (!writeAll(file, bytes) || ::fsync(file.number()) != 0 ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before the `unlink`, which may overwrite `errno`.
        const std::string cause = std::generic_category().message(errno);
        ::unlink(temporary.c_str());
        throw FileError(failureText("write", path, cause));
    }
    syncFolder(folder);
}

std::optional<std::string> readFile(const Path& path) {
    if (!fileExists(path)) return std::nullopt;
    try {
        return readFileOrThrow(path);
    } catch (const FileError& error) {
        logError(error.what());
        return std::nullopt;
    }
}

bool writeFile(const Path& path, std::string_view bytes) {
    try {
        writeFileOrThrow(path, bytes);
        return true;
    } catch (const FileError& error) {
        logError(error.what());
        return false;
    }
}

bool createFolder(const Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return succeeded(error, "create", path);
}

bool removeFile(const Path& path) {
    std::error_code error;
    // A file that is not there is no error, so the result is true; the same holds for
    // `removeFolder`.
    std::filesystem::remove(path, error);
    return succeeded(error, "remove", path);
}

bool removeFolder(const Path& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return succeeded(error, "remove", path);
}

} // namespace platform
