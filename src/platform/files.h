#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole-file access. Every function is safe on any thread.
namespace platform {

using Path = std::filesystem::path;

/// Its message names the file and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t defaultFileSizeLimit = std::size_t{64} << 20;

/// Whether anything is at `path`.
bool fileExists(const Path& path);

/// The file's bytes. Throws `FileError` if it is missing, unreadable or longer than `sizeLimit`.
std::string readFileOrThrow(const Path& path, std::size_t sizeLimit = defaultFileSizeLimit);

/// Replaces the file, creating its folder when needed. The bytes go to a temporary that is synced and
/// renamed, so a crash or a full disk leaves the old file whole. Throws `FileError`.
void writeFileOrThrow(const Path& path, std::string_view bytes);

/// The file's bytes, or nothing. A missing file is no error; any other failure is logged.
std::optional<std::string> readFile(const Path& path);

/// As `writeFileOrThrow`, but a failure is logged and gives false.
bool writeFile(const Path& path, std::string_view bytes);

/// Creates the folder and those above it. A failure is logged and gives false.
bool createFolder(const Path& path);

/// True if the file is gone, whether or not it was there. A failure is logged.
bool removeFile(const Path& path);

/// As `removeFile`, for a folder with all that is in it.
bool removeFolder(const Path& path);

} // namespace platform
