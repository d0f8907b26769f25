/*
 * Three labels fill in their text or colour on their first frame; only the update notice goes on
 * working each frame, moving its alpha toward 1 or 0 as `Settings.UpdateGame` says.
 */
#include "menus/menu_labels.h"

#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/version.h"
#include "services/multiplayer.h"
#include "state/settings.h"

namespace Tessavon {

using engine::ui::Text;

void Version::onFirstFrame() {
    object().get<Text>().text = "v" + std::string(platform::appVersion());
}

void UpdateGame::onFirstFrame() {
    // Starts transparent, so the notice fades in instead of popping up.
    object().get<Text>().color.a = 0;
    Settings.CheckUpdate();
}

void UpdateGame::onFrame() {
    float& alpha = object().get<Text>().color.a;
    alpha = engine::moveTowards(alpha, Settings.UpdateGame ? 1 : 0, engine::frameTime());
}

void DepartureNote::onFirstFrame() {
    text->text = multiplayer().takeNote();
    object().setActive(!text->text.empty());
}

} // namespace Tessavon
