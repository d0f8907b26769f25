#pragma once

#include "platform/configuration.h"
#include "platform/files.h"

namespace support {

/// Makes a new, empty folder the data folder while it lives. At its end the folder is removed, and the
/// earlier data folder and configuration are back in force.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const platform::Path& path() const { return path_; }

private:
    platform::Path path_;
    platform::Path previousFolder_;
    platform::Configuration previousConfiguration_;
};

} // namespace support
