#include "services/local/overlay.h"

#include "engine/input.h"
#include "engine/world.h"
#include "sound/sounds.h"

namespace Tessavon {
namespace {

constexpr int frontOrder = 1000;

} // namespace

Overlay& Overlay::open(const std::string& name, std::string titleKey, float width) {
    ui::Element& canvas = ui::canvas(name, frontOrder);
    auto& overlay = canvas.object().add<Overlay>();
    overlay.sheet =
        dialog(canvas, "Dialog", std::move(titleKey), width, [&overlay] { overlay.dismiss(); }).sheet;
    // This phase comes before the per-frame steps, in which the screens look at the key.
    overlay.backKey_ = engine::world().buttonPhase.subscribe([&overlay] {
        if (engine::input().takeBackPress()) overlay.close();
    });
    return overlay;
}

void Overlay::close() {
    backKey_.reset();
    object().destroy();
    closed.emit();
}

void Overlay::dismiss() {
    playClick();
    close();
}

} // namespace Tessavon
