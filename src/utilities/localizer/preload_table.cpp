#include "utilities/localizer/preload_table.h"

#include "utilities/localizer/table_localizer.h"

namespace Utilities {

engine::Routine PreloadTable::LoadTables(std::vector<engine::Routine> tables, LoadingTaskPtr execution) {
    float loaded = 0;
    for (engine::Routine& table : tables) {
        co_await std::move(table);
        if (execution) execution->Progress = ++loaded / static_cast<float>(tables.size());
    }
    if (execution) execution->Progress = 1;
    co_await engine::nextFrame();
}

void PreloadTable::onCreate() {
    std::vector<engine::Routine> tables;
    tables.push_back(LocalizationManager::InitAsyncTable(std::make_shared<LoadingTask>()));
    start(LoadTables(std::move(tables), std::make_shared<LoadingTask>()));
}

} // namespace Utilities
