/*
 * Builds a dialog with a turning icon above a translated line of text; a component on the icon
 * sets its angle in every frame.
 */
#include "scenes/waiting_sign.h"

#include "engine/world.h"
#include "localization/translation.h"

#include <cmath>

namespace Tessavon {
namespace {

constexpr float signWidth = 960;

class Spin final : public Component {
    void onFrame() override {
        constexpr double degreesPerSecond = 240;
        // Taking the angle from the clock keeps the speed independent of the frame rate: one turn
        // lasts 1.5 seconds, and at 2 seconds 480 degrees wrap to 120.
        const double turned = std::fmod(engine::world().clock.realTime() * degreesPerSecond, 360);
        object().setLocalAngles({0, 0, -turned});
    }
};

} // namespace

ui::Element& spinner(ui::Element& parent, float size) {
    ui::Element& holder = parent.child("Spinner").size(size);
    ui::icon(holder, "refresh", size, theme::gold).at(anchor::centre).with<Spin>();
    return holder;
}

Dialog waitingSign(ui::Element& parent, std::string name, std::string key,
                   std::vector<std::string> arguments) {
    const Dialog sign = dialog(parent, std::move(name), {}, signWidth);
    spinner(sign.sheet, 100).width(0);
    ui::text(sign.sheet, {}, theme::buttonText.sized(42))
        .with<Translation>(std::move(key), std::move(arguments));
    return sign;
}

} // namespace Tessavon
