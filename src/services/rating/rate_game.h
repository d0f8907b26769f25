#pragma once

#include "widgets/widgets.h"

namespace Tessavon {

/// The game's own rating panel. Either answer reloads the menu.
class RateGame final : public Component {
public:
    /// The lit stars, the first star first.
    List<Ref<ui::Image>> Stars;

    /// Takes a rating of that many stars, and sends the player on to the store page.
    void Rate(int stars);
    /// Asks again after some more games; a player who has played many is left in peace.
    static void Later();

private:
    void onFirstFrame() override;
};

/// The star panel as a dialog over `parent`; the result is what is shown and hidden.
ui::Element& addRatePanel(ui::Element& parent);

} // namespace Tessavon
