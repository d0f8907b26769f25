/*
 * Answers a press of the back key, first through Buttons if the object has one, then through the
 * signal.
 */
#include "menus/back.h"

#include "engine/input.h"
#include "menus/buttons.h"

namespace Tessavon {

void Back::onFrame() {
    if (!engine::input().backPressed()) return;
    if (object().find<Buttons>()) Buttons::ButBack();
    events.emit();
}

Back& addBackKey(ui::Element& parent) {
    Object& key = parent.object().addChild("BackKey");
    // Without this component Back would only emit its signal.
    key.add<Buttons>();
    return key.add<Back>();
}

} // namespace Tessavon
