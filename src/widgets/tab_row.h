#pragma once

#include "widgets/choice.h"

namespace Tessavon {

/// A panel with the choices "Tab0", "Tab1" and so on, which share its width and are added to `tabs`.
/// `onTap` gets the index.
ui::Element& tabRow(ui::Element& parent, std::string name, const std::vector<std::string>& keys,
                    const std::function<void(int)>& onTap, List<Ref<Choice>>& tabs);

} // namespace Tessavon
