#pragma once

#include "engine/signal.h"
#include "widgets/widgets.h"

namespace Tessavon {

/// Serves the back key: by the rules of `Buttons::ButBack` if its object carries `Buttons`, and by `events`.
class Back final : public Component {
public:
    engine::Signal<> events;

private:
    void onFrame() override;
};

/// Lets the back key follow the rules of `Buttons::ButBack` while `parent` is shown.
Back& addBackKey(ui::Element& parent);

} // namespace Tessavon
