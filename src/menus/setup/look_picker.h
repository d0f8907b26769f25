#pragma once

#include "state/seats.h"
#include "widgets/widgets.h"

namespace Tessavon {

/// The buttons with which a player picks an icon and a colour.
class LookPicker final : public Component {
public:
    Array<Ref<ui::Button>, iconCount> Icon;
    Array<Ref<ui::Button>, colorCount> Colors;
    /// The highlights of the icons and of the colours.
    Array<Ref<ui::Panel>, iconCount> SelPlayer;
    Array<Ref<Object>, colorCount> SelColor;

    /// Highlights that icon, in that colour, and that colour. Either may be none.
    void show(int icon, int color) const;
    void unlockAll() const;
    /// Keeps another seat's icon and colour from being picked. Either may be none.
    void lock(int icon, int color) const;
};

/// A row of the buttons "Icon0" to "Icon7" over one of "Color0" to "Color7", with a `LookPicker`.
ui::Element& lookPicker(ui::Element& parent, const std::function<void(int)>& onIcon,
                        const std::function<void(int)>& onColor);

} // namespace Tessavon
