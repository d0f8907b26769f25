#pragma once

#include "utilities/loading_task.h"
#include "utilities/localizer/shared_event.h"
#include "utilities/tables/csv_table.h"

/// The library's own localizer: texts by key from one table whose columns are languages. The game's screens
/// use `Tessavon::LocalizationManager`. Main thread only.
namespace Utilities::LocalizationManager {

inline constexpr std::string_view TABLE_LOCALIZATION_TABLE = "localization_tables";

/// The name of a column; "English" at first.
const std::string& Language();
/// Raises `LocalizationChanged`, even if the name is the same. A web build keeps to English.
void setLanguage(std::string name);
/// The event may be handed to other threads for as long as the world lives.
SharedEvent& LocalizationChanged();

/// Loads the table in the background and then takes its texts.
engine::Routine InitAsyncTable(LoadingTaskPtr loadingTask);
/// Takes the texts of `table`, or else of the stored table. Later updates of it count only after another
/// call.
void Init(const CSVTable* table = nullptr);
/// Whether it holds any text.
bool CheckInit();

/// The key's cell in the current language, even if that is empty; else the English one; else the key itself.
/// Loads the table if it holds no texts. A failure is logged and gives the key.
std::string Localize(std::string_view localizationKey);
/// With `args` in the place of "{0}", "{1}" and so on. Throws `std::invalid_argument` if they do not fit.
std::string Localize(std::string_view localizationKey, const std::vector<std::string>& args);

} // namespace Utilities::LocalizationManager
