/*
 * Ticks a chosen window and carries its optional companion button along: enabling shows the button
 * and places it at once, so that it does not wait a frame for its position.
 */
#include "menus/setup/window_game_mod.h"

namespace Tessavon {
namespace {

const Vec2 companionShift{-70, 0};

} // namespace

void WindowGameMod::showChosen(bool chosen) const {
    Yes->setActive(chosen);
    object().get<ui::Panel>().look = chosen ? theme::chosen : theme::well;
}

void WindowGameMod::onEnable() {
    if (buttom) buttom->object().setActive(true);
    onFrame();
}

void WindowGameMod::onDisable() {
    if (buttom) buttom->hidden();
}

void WindowGameMod::onFrame() {
    if (buttom) buttom->position = object().get<ui::Element>().position + companionShift;
}

} // namespace Tessavon
