/*
 * Stacks the emblem picture and the game's name in one centred column, whose negative gap draws
 * the two together.
 */
#include "menus/logo.h"

#include "engine/art.h"

namespace Tessavon {

ui::Element& logo(ui::Element& parent) {
    const Vec2 emblemSize{600, 390};
    ui::Element& whole = parent.child("Logo").column(-56, ui::Align::Centre, ui::Align::Centre);
    ui::image(whole, engine::art("emblem", emblemSize)).size(emblemSize.x, emblemSize.y);
    ui::text(whole, "Tessavon", theme::title.sized(168));
    return whole;
}

} // namespace Tessavon
