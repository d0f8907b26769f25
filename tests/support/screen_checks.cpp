#include "support/screen_checks.h"

#include "engine/drawing/drawing.h"
#include "engine/screen.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/theme.h"
#include "localization/translation.h"
#include "platform/media/software_renderer.h"

#include <fmt/format.h>
#include <glm/common.hpp>

namespace support {
namespace {

namespace ui = engine::ui;
using engine::Rect;

constexpr float tolerancePixels = 1.5F;
/// Pictures lie on whole pixels and may each grow by one, so a narrower gap between two can close.
constexpr float narrowestGapPixels = 3;

bool faded(const engine::Object& object) {
    const auto* group = object.find<ui::Group>();
    return group && group->opacity <= 0;
}

float distance(const Rect& one, const Rect& other) {
    const engine::Vec2 apart = glm::max(other.min - one.max, one.min - other.max);
    return std::max(apart.x, apart.y);
}

/// Larger than an icon, whose glyph keeps a margin of its own; such a picture fills its rectangle.
bool isFullPicture(const ui::Element& element) {
    const engine::Vec2 size = element.laidOutSize();
    return element.object().find<ui::Image>() && std::min(size.x, size.y) > ui::theme::iconSize;
}

/// Pictures that a flow sets apart must not run together into one.
void checkGaps(const ui::Element& element, std::vector<std::string>& faults) {
    if (!element.flow || element.flow->gap <= 0) return;
    const ui::Element* previous = nullptr;
    for (const ui::Element* child : ui::shownChildren(element)) {
        if (child->floats) continue;
        const bool picture = isFullPicture(*child);
        if (picture && previous && distance(previous->screenArea(), child->screenArea()) < narrowestGapPixels)
            faults.push_back(pathOf(child->object()) + ": runs together with the picture before it");
        previous = picture ? child : nullptr;
    }
}

/// Whether a quoted name, such as that of a button, begins on one line and ends on another.
bool breaksQuote(const std::vector<std::string>& lines) {
    static constexpr std::pair<std::string_view, std::string_view> marks[] = {
        {"„", "“"}, {"«", "»"}, {"“", "”"}, {"‘", "’"}, {"「", "」"}};
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
        for (const auto& [opening, closing] : marks) {
            const std::size_t opened = lines[line].rfind(opening);
            if (opened != std::string::npos &&
                lines[line].find(closing, opened + opening.size()) == std::string::npos &&
                lines[line + 1].find(closing) != std::string::npos)
                return true;
        }
    }
    return false;
}

/// `room` is where the element may lie on the screen.
void check(const ui::Element& element, Rect room, std::vector<std::string>& faults) {
    const engine::Object& object = element.object();
    if (faded(object)) return;
    const auto report = [&](const std::string& fault) { faults.push_back(pathOf(object) + ": " + fault); };
    const Rect area = element.screenArea();
    auto* text = object.find<ui::Text>();

    if (text && !text->showsWhole()) report("\"" + text->text + "\" is cut off");
    if (text && breaksQuote(text->shownLines())) report("\"" + text->text + "\" breaks a quoted name");
    if (const auto* translation = object.find<Tessavon::Translation>();
        translation && text && text->text.empty())
        report("no text for the key " + translation->key);
    const bool matters = object.find<ui::Control>() || (text && !text->text.empty());
    if (matters && room.grown(tolerancePixels).joined(area) != room.grown(tolerancePixels))
        report("leaves the screen or its panel");

    checkGaps(element, faults);
    // What floats beside a panel, such as a badge, only has to stay within the panel's own room.
    const Rect roomBeside = room;
    if (object.find<ui::Panel>() && element.flow) room = room.cutTo(area);
    for (const ui::Element* child : ui::shownChildren(element)) {
        const Rect childRoom = child->floats ? roomBeside : room;
        check(*child, object.find<ui::ScrollView>() ? child->screenArea() : childRoom, faults);
    }
}

void collectControls(const ui::Element& element, std::map<std::string, Rect>& areas) {
    if (faded(element.object())) return;
    if (element.object().find<ui::Control>()) {
        std::string path = pathOf(element.object());
        for (int copy = 2; areas.contains(path); ++copy)
            path = pathOf(element.object()) + "#" + std::to_string(copy);
        areas.emplace(path, element.screenArea());
    }
    for (const ui::Element* child : ui::shownChildren(element))
        collectControls(*child, areas);
}

std::string describe(const Rect& area) {
    return fmt::format("({:.1f}, {:.1f})-({:.1f}, {:.1f})", area.min.x, area.min.y, area.max.x, area.max.y);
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

std::map<std::string, Rect> controlAreas() {
    std::map<std::string, Rect> areas;
    for (const ui::Element* root : ui::layOutCanvases())
        collectControls(*root, areas);
    return areas;
}

std::vector<std::string> movedControls(const std::map<std::string, Rect>& before,
                                       const std::map<std::string, Rect>& after) {
    constexpr float stillPixels = 0.5F;
    std::vector<std::string> moved;
    for (const auto& [path, was] : before) {
        const auto now = after.find(path);
        if (now == after.end()) continue;
        const engine::Vec2 shift =
            glm::max(glm::abs(now->second.min - was.min), glm::abs(now->second.max - was.max));
        if (std::max(shift.x, shift.y) > stillPixels)
            moved.push_back(path + " moves from " + describe(was) + " to " + describe(now->second));
    }
    return moved;
}

std::string pathOf(const engine::Object& object) {
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

} // namespace support
