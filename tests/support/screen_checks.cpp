#include "support/screen_checks.h"

#include "engine/drawing/drawing.h"
#include "engine/screen.h"
#include "engine/ui/builders.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "localization/translation.h"
#include "platform/media/software_renderer.h"

namespace support {
namespace {

namespace ui = engine::ui;
using engine::Rect;

constexpr float tolerancePixels = 1.5F;

/// `room` is where the element may lie on the screen.
void check(const ui::Element& element, Rect room, std::vector<std::string>& faults) {
    const engine::Object& object = element.object();
    if (const auto* group = object.find<ui::Group>(); group && group->opacity <= 0) return;
    const auto report = [&](const std::string& fault) { faults.push_back(pathOf(object) + ": " + fault); };
    const Rect area = element.screenArea();
    auto* text = object.find<ui::Text>();

    if (text && !text->showsWhole()) report("\"" + text->text + "\" is cut off");
    if (const auto* translation = object.find<Tessavon::Translation>();
        translation && text && text->text.empty())
        report("no text for the key " + translation->key);
    const bool matters = object.find<ui::Control>() || (text && !text->text.empty());
    if (matters && room.grown(tolerancePixels).joined(area) != room.grown(tolerancePixels))
        report("leaves the screen or its panel");

    // What floats beside a panel, such as a badge, only has to stay within the panel's own room.
    const Rect roomBeside = room;
    if (object.find<ui::Panel>() && element.flow) room = room.cutTo(area);
    for (const ui::Element* child : ui::shownChildren(element)) {
        const Rect childRoom = child->floats ? roomBeside : room;
        check(*child, object.find<ui::ScrollView>() ? child->screenArea() : childRoom, faults);
    }
}

} // namespace

platform::Bitmap renderScreen() {
    platform::Bitmap screen(engine::screen().width, engine::screen().height);
    platform::SoftwareRenderer().draw(engine::drawScreen(engine::Sharpness::Now),
                                      {0, 0, screen.width, screen.height}, screen);
    return screen;
}

std::vector<std::string> layoutFaults() {
    std::vector<std::string> faults;
    for (const ui::Element* root : ui::layOutCanvases())
        check(*root, {{}, engine::screen().size()}, faults);
    return faults;
}

std::string pathOf(const engine::Object& object) {
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

} // namespace support
