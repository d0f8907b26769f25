/*
 * Points the data folder at a new temporary folder for one object's lifetime.
 */
#include "support/temporary_data_folder.h"

#include "platform/paths.h"

#include <cstdlib>

namespace support {

TemporaryDataFolder::TemporaryDataFolder()
    : previousFolder_(platform::dataFolder()), previousConfiguration_(platform::configuration()) {
    // mkdtemp overwrites the X's in this buffer, so `name` is the real path only after the call.
    std::string name = std::filesystem::temp_directory_path() / "tessavon-XXXXXX";
    if (!::mkdtemp(name.data())) throw platform::FileError("Cannot create " + name);
    path_ = name;
    platform::setDataFolder(path_);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    platform::setConfiguration(previousConfiguration_);
    platform::setDataFolder(previousFolder_);
    platform::removeFolder(path_);
}

} // namespace support
