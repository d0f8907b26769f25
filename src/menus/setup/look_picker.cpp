/*
 * Builds the grid of icon and colour buttons and binds their parts to a `LookPicker`. The picker
 * stores no choice: a press goes to the callbacks, and the owner passes the result back through
 * `show`. Locks add up, so `unlockAll` has to come before the locks for another seat are set.
 */
#include "menus/setup/look_picker.h"

#include "state/setting_player.h"

namespace Tessavon {
namespace {

constexpr float iconButtonSize = 136;
constexpr float colorButtonHeight = 96;
constexpr float swatchSize = 68;

} // namespace

void LookPicker::show(int icon, int color) const {
    for (int i = 0; i < iconCount; ++i) {
        SelPlayer[i]->object().setActive(i == icon);
        // Every highlight takes the chosen colour, not just the visible one; without a colour they
        // keep the last.
        if (color != noColor) SelPlayer[i]->color = SettingPlayerState::color[color];
    }
    for (int i = 0; i < colorCount; ++i)
        SelColor[i]->setActive(i == color);
}

void LookPicker::unlockAll() const {
    for (const auto* buttons : {&Icon, &Colors})
        for (const Ref<ui::Button>& button : *buttons)
            button->interactable = true;
}

void LookPicker::lock(int icon, int color) const {
    // An empty seat holds `noIcon` and `noColor`, which must not be used as indices.
    if (icon != noIcon) Icon[icon]->interactable = false;
    if (color != noColor) Colors[color]->interactable = false;
}

ui::Element& lookPicker(ui::Element& parent, const std::function<void(int)>& onIcon,
                        const std::function<void(int)>& onColor) {
    // As many columns as icons, so the colours begin a new row.
    ui::Element& grid = parent.child("Look").grid(iconCount, 12);
    auto& picker = grid.object().add<LookPicker>();
    for (int i = 0; i < iconCount; ++i) {
        // The handler captures by value: it outlives this call, and so needs its own copy of the
        // callback and the index.
        ui::Element& button = ui::button(
            grid, "Icon" + std::to_string(i), [=] { onIcon(i); }, theme::ghost);
        button.height(iconButtonSize).bind(picker.Icon[i]);
        ui::plate(button, "Chosen", theme::disc).size(iconButtonSize).hidden().bind(picker.SelPlayer[i]);
        // A child of the highlight, so that it appears and hides with it.
        ui::plate(picker.SelPlayer[i]->element(), "Rim", theme::outline.round());
        ui::image(button, portrait(i)).inset(10);
    }
    for (int i = 0; i < colorCount; ++i) {
        ui::Element& button = ui::button(
            grid, "Color" + std::to_string(i), [=] { onColor(i); }, theme::ghost);
        button.height(colorButtonHeight).bind(picker.Colors[i]);
        ui::plate(button, "Chosen", theme::chosen.round())
            .size(colorButtonHeight)
            .hidden()
            .bind(picker.SelColor[i]);
        ui::Element& rim = ui::plate(button, "Rim", theme::knob).size(swatchSize);
        ui::plate(rim, "Swatch", theme::disc).inset(3).get<ui::Panel>().color = SettingPlayerState::color[i];
    }
    return grid;
}

} // namespace Tessavon
