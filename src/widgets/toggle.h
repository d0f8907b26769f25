#pragma once

#include "widgets/widgets.h"

namespace Tessavon {

/// The picture of an on/off switch. It only shows `on`; whoever handles the press sets that.
class Toggle final : public ui::Graphic {
public:
    bool on = false;

    void draw(const engine::Painter& painter, const engine::Rect& area) override;

private:
    void onFrame() override;

    /// Where the knob is, from 0 (off) to 1; not yet known before it is first drawn.
    std::optional<float> travel_;
    ui::BoxBrush track_;
    ui::BoxBrush knob_;
};

/// A `Toggle` alone, which takes no presses.
ui::Element& toggle(ui::Element& parent);

/// A row that is one button: an icon, a title over a line that explains it, and a switch, which is
/// returned. `icon` and `noteKey` may be empty.
ui::Element& toggleRow(ui::Element& parent, std::string name, const std::string& icon, std::string titleKey,
                       std::string noteKey, ui::Action action);

} // namespace Tessavon
