#pragma once

#include "state/seats.h"
#include "widgets/widgets.h"

namespace Tessavon {

using LevelStars = Array<Ref<Object>, computerLevelCount>;

/// Shows one star for level 0, and all four for level 3.
void showLevel(const LevelStars& stars, int level);

/// One row of a list of seats.
class PlayerNewGame final : public Component {
public:
    Ref<ui::Text> NamePlayer;
    Ref<ui::Image> IconPlayer;
    /// The disc behind the icon.
    Ref<ui::Panel> ColorPlayer;
    /// The mark of a computer player, with its stars.
    Ref<Object> CompHuman;
    LevelStars Stars;
    /// The mark of an online player who is ready.
    Ref<Object> Ready;
    /// The button that removes the seat.
    Ref<Object> DeletePayer;
    /// The button that lets the seat move first, and its picture.
    Ref<Object> GamerPlay;
    Ref<ui::Image> IconGamerPlay;

    /// Shows a portrait on a colour; `noIcon` shows the empty seat.
    void showLook(int icon, int color) const;
};

struct PlayerRowActions {
    ui::Action onPress;
    ui::Action onDelete;
    ui::Action onFirst;
};

/// A button with a `PlayerNewGame`, whose marks and small buttons are all hidden.
ui::Element& playerRow(ui::Element& parent, std::string name, PlayerRowActions actions);

} // namespace Tessavon
