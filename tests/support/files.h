#pragma once

#include <filesystem>
#include <string_view>

namespace support {

/// A file kept with the tests, by its path below `tests/`.
std::filesystem::path fixture(std::string_view relativePath);

} // namespace support
