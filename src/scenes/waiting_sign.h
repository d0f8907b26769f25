#pragma once

#include "widgets/widgets.h"

namespace Tessavon {

/// An icon that turns for as long as it is shown.
ui::Element& spinner(ui::Element& parent, float size);

/// A dialog with a spinner over one line of text, whose placeholders `arguments` fill.
Dialog waitingSign(ui::Element& parent, std::string name, std::string key,
                   std::vector<std::string> arguments = {});

} // namespace Tessavon
