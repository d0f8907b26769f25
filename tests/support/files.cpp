/*
 * Joins a test file's relative path onto the compiled-in `TESTS_FOLDER`.
 */
#include "support/files.h"

namespace support {

std::filesystem::path fixture(std::string_view relativePath) {
    return std::filesystem::path(TESTS_FOLDER) / relativePath;
}

} // namespace support
