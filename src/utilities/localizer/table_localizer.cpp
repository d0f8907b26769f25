#include "utilities/localizer/table_localizer.h"

#include "engine/world.h"
#include "platform/target.h"
#include "utilities/attempt.h"
#include "utilities/tables/tables_manager.h"
#include "utilities/text.h"

namespace Utilities::LocalizationManager {
namespace {

constexpr const char* defaultLanguage = "English";

struct State {
    SharedEvent changed;
    CSVTable::CellsByKey _dictionary;
    std::string _language = defaultLanguage;
};

State& state() {
    return engine::world().service<State>();
}

std::string_view textOf(std::string_view key) {
    if (!CheckInit()) Init();
    const auto row = state()._dictionary.find(key);
    if (row == state()._dictionary.end()) return key;
    for (const char* language : {Language().c_str(), defaultLanguage})
        if (const auto cell = row->second.find(language); cell != row->second.end()) return cell->second;
    return key;
}

} // namespace

const std::string& Language() {
    return state()._language;
}

void setLanguage(std::string name) {
    state()._language = platform::webBuild ? defaultLanguage : std::move(name);
    LocalizationChanged().emit();
}

SharedEvent& LocalizationChanged() {
    return state().changed;
}

engine::Routine InitAsyncTable(LoadingTaskPtr loadingTask) {
    return TablesManager::GetAsyncTable(std::string(TABLE_LOCALIZATION_TABLE), std::move(loadingTask),
                                        [](const CSVTable& table) { Init(&table); });
}

void Init(const CSVTable* table) {
    state()._dictionary =
        table ? table->GetAll() : TablesManager::GetTable(TABLE_LOCALIZATION_TABLE)->GetAll();
}

bool CheckInit() {
    return !state()._dictionary.empty();
}

std::string Localize(std::string_view localizationKey) {
    std::string text(localizationKey);
    attempt([&] { text = textOf(localizationKey); });
    return text;
}

std::string Localize(std::string_view localizationKey, const std::vector<std::string>& args) {
    return formatComposite(Localize(localizationKey), args);
}

} // namespace Utilities::LocalizationManager
