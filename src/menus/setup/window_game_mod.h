#pragma once

#include "widgets/widgets.h"

namespace Tessavon {

/// The window of a mode, an addition or an option.
class WindowGameMod final : public Component {
public:
    /// The tick of a chosen window.
    Ref<Object> Yes;
    /// A button beside the window in the tree, which is shown with it and follows it; may be absent.
    Ref<ui::Element> buttom;

    void showChosen(bool chosen) const;

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
};

} // namespace Tessavon
