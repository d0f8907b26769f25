/*
 * Builds a row of choices with translated texts and appends them to the caller's list.
 */
#include "widgets/tab_row.h"

#include "localization/translation.h"

namespace Tessavon {
namespace {

constexpr float rim = 12;
constexpr float textSize = 32;

} // namespace

ui::Element& tabRow(ui::Element& parent, std::string name, const std::vector<std::string>& keys,
                    const std::function<void(int)>& onTap, List<Ref<Choice>>& tabs) {
    ui::Element& row = ui::panel(parent, std::move(name)).height(theme::buttonHeight).row(rim).pad(rim);
    for (const std::string& key : keys) {
        // Counts what the list already holds: after two earlier entries, the first new tab is
        // "Tab2" and reports 2. The lambda copies `onTap`, as the reference may not outlive this
        // call.
        const int index = tabs.count();
        ui::Element& tab = choice(row, "Tab" + std::to_string(index), [onTap, index] { onTap(index); });
        tab.grow().height(theme::buttonHeight - 2 * rim).bind(tabs.emplace_back());
        tabs.back()->text->element().with<Translation>(key).get<ui::Text>().size = textSize;
    }
    return row;
}

} // namespace Tessavon
