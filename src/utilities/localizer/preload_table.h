#pragma once

#include "engine/component.h"
#include "utilities/loading_task.h"

namespace Utilities {

/// Loads the table of `LocalizationManager` in the background, so that the first lookup need not read it.
class PreloadTable final : public engine::Component {
public:
    /// Runs the routines one after another, counting them in the progress of `execution`, and ends a frame
    /// after the last. An empty routine counts as done.
    static engine::Routine LoadTables(std::vector<engine::Routine> tables, LoadingTaskPtr execution);

private:
    void onCreate() override;
};

} // namespace Utilities
