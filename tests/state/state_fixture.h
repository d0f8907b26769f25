#pragma once

#include "engine/world.h"
#include "platform/paths.h"
#include "state/process_state.h"
#include "state/records/record_file.h"
#include "support/log_watch.h"
#include "support/temporary_data_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Tessavon {

/// A first start: an empty data folder and the state as the program begins with it.
class StateTest : public testing::Test {
protected:
    StateTest() { resetProcessState(); }
    ~StateTest() override { resetProcessState(); }

    template <class Record>
    static std::string storedBytes() {
        return platform::readFileOrThrow(platform::dataPath(Record::file));
    }

    /// Without waiting for the disk, as the game's own writes do.
    template <class Record>
    static void storeBytes(std::string_view bytes) {
        const platform::Path path = platform::dataPath(Record::file);
        platform::createFolder(path.parent_path());
        platform::removeFile(path);
        std::ofstream(path, std::ios::binary) << bytes;
    }

    support::TemporaryDataFolder folder;
    support::LogWatch log;
    engine::World world{1};
};

} // namespace Tessavon
