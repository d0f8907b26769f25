/*
 * Looks up the seat's icon or colour index in the settings and applies the portrait, or the
 * palette colour at the opacity the caller gives.
 */
#include "hud/seat_looks.h"

#include "state/setting_player.h"
#include "widgets/widgets.h"

namespace Tessavon {

void showPortrait(engine::ui::Image& image, int seat) {
    const int icon = SettingPlayer.iconPlayer[seat];
    if (icon != noIcon) image.sprite = portrait(icon);
}

void tintForSeat(engine::ui::Graphic& graphic, int seat, float opacity) {
    const int color = SettingPlayer.colorPlayer[seat];
    if (color != noColor) graphic.color = SettingPlayerState::color[color].withAlpha(opacity);
}

} // namespace Tessavon
