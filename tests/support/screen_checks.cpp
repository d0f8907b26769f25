#include "support/screen_checks.h"

#include "engine/drawing/drawing.h"
#include "engine/screen.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/theme.h"
#include "hud/tutorial/marker.h"
#include "localization/translation.h"
#include "platform/media/software_renderer.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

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

std::string describe(const Rect& area) {
    return fmt::format("({:.1f}, {:.1f})-({:.1f}, {:.1f})", area.min.x, area.min.y, area.max.x, area.max.y);
}

/// Something on the screen that the eye reads or the finger works, in the order of drawing.
struct Piece {
    enum class Kind { Control, Text, Plate, Bare };

    const ui::Element* element;
    Rect area;
    Kind kind;
    /// One past the last piece that lies within this one.
    std::size_t end = 0;
};

/// The pieces of a screen, and the ranges of them that lie on a layer which hides all drawn before it.
struct Pieces {
    std::vector<Piece> pieces;
    std::vector<std::pair<std::size_t, std::size_t>> covers;
};

std::optional<Piece::Kind> kindOf(const engine::Object& object) {
    using enum Piece::Kind;
    // A list is worked through its rows, and an empty one may say so over itself.
    if (object.find<ui::Control>() && !object.find<ui::ScrollView>()) return Control;
    const auto* text = object.find<ui::Text>();
    if (text && !text->text.empty() && text->color.a > 0) return Text;
    // A frame that is not filled, such as one that points out a part of the screen, hides nothing.
    const auto* plate = object.find<ui::Panel>();
    if (plate && (plate->look.top.a > 0 || plate->look.bottom.a > 0)) return Plate;
    return std::nullopt;
}

/// `clip` is the part of the screen where the element can be seen.
void gather(const ui::Element& element, Rect clip, Pieces& into) {
    const engine::Object& object = element.object();
    if (faded(object)) return;
    const Rect area = element.screenArea();
    const std::size_t first = into.pieces.size();
    const std::optional<Piece::Kind> kind = kindOf(object);
    if (kind) {
        const Rect shown = *kind == Piece::Kind::Text
                               ? element.toScreen().bounds(object.get<ui::Text>().shownArea(element.area()))
                               : area;
        into.pieces.push_back({&element, shown.cutTo(clip), *kind});
    }
    if (element.clipsChildren || object.find<ui::ScrollView>()) clip = clip.cutTo(area);
    for (const ui::Element* child : ui::shownChildren(element))
        gather(*child, clip, into);
    if (kind) {
        Piece& piece = into.pieces[first];
        piece.end = into.pieces.size();
        // A plate is read for the texts that it holds.
        const auto holdsText = [](const Piece& within) { return within.kind == Piece::Kind::Text; };
        if (piece.kind == Piece::Kind::Plate &&
            std::ranges::none_of(into.pieces.begin() + first + 1, into.pieces.end(), holdsText))
            piece.kind = Piece::Kind::Bare;
    }
    const Rect screen{{}, engine::screen().size()};
    if (element.solid && area.grown(tolerancePixels).joined(screen) == area.grown(tolerancePixels))
        into.covers.emplace_back(first, into.pieces.size());
}

/// Whether `later` lies on a layer that hides `earlier`, such as the dimmed screen behind a dialog.
bool hides(const Pieces& all, std::size_t earlier, std::size_t later) {
    return std::ranges::any_of(all.covers, [&](const auto& cover) {
        return earlier < cover.first && cover.first <= later && later < cover.second;
    });
}

/// A label, a badge or a banner over a control or a text, or two texts over each other.
void checkOverlaps(const Pieces& all, std::vector<std::string>& faults) {
    using enum Piece::Kind;
    for (std::size_t one = 0; one < all.pieces.size(); ++one) {
        const Piece& under = all.pieces[one];
        if (under.kind == Bare) continue;
        // Those within it lie on it by design.
        for (std::size_t other = under.end; other < all.pieces.size(); ++other) {
            const Piece& over = all.pieces[other];
            if (over.kind == Bare || (under.kind == Control && over.kind == Control)) continue;
            const engine::Vec2 common = under.area.cutTo(over.area).size();
            if (std::min(common.x, common.y) <= tolerancePixels || hides(all, one, other)) continue;
            faults.push_back(pathOf(over.element->object()) + ": lies over " +
                             pathOf(under.element->object()) + " at " +
                             describe(under.area.cutTo(over.area)));
        }
    }
}

/// Between the nearest points of the two.
float gap(const Rect& one, const Rect& other) {
    return glm::length(glm::max(glm::max(other.min - one.max, one.min - other.max), engine::Vec2(0)));
}

/// The marker whose frame holds the element, if any.
const Tessavon::Marker* markerAround(const engine::Object& object) {
    for (const engine::Object* frame = object.parent(); frame && frame->parent(); frame = frame->parent()) {
        const auto* marker = frame->parent()->find<Tessavon::Marker>();
        if (marker && marker->frame == &frame->get<ui::Element>()) return marker;
    }
    return nullptr;
}

/// A marker's caption names what the marker's frame goes around, and must stand nearer to that than to any
/// other control.
void checkCaptions(const Pieces& all, std::vector<std::string>& faults) {
    using enum Piece::Kind;
    for (std::size_t one = 0; one < all.pieces.size(); ++one) {
        const Piece& caption = all.pieces[one];
        const Tessavon::Marker* marker = markerAround(caption.element->object());
        const std::optional<Tessavon::Target> named = marker ? marker->target() : std::nullopt;
        if ((caption.kind != Plate && caption.kind != Text) || !named) continue;
        const float own = gap(caption.area, named->area);
        for (std::size_t other = 0; other < all.pieces.size(); ++other) {
            const Piece& control = all.pieces[other];
            const bool itsOwn =
                named->area.grown(tolerancePixels).joined(control.area) == named->area.grown(tolerancePixels);
            if (control.kind != Control || itsOwn || hides(all, other, one) ||
                gap(caption.area, control.area) > own)
                continue;
            faults.push_back(pathOf(caption.element->object()) +
                             ": stands no nearer to what it names than to " +
                             pathOf(control.element->object()));
        }
        // What the caption holds stands with it.
        one = caption.end - 1;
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

} // namespace

platform::Bitmap renderScreen() {
    platform::Bitmap screen(engine::screen().width, engine::screen().height);
    platform::SoftwareRenderer().draw(engine::drawScreen(engine::Sharpness::Now),
                                      {0, 0, screen.width, screen.height}, screen);
    return screen;
}

std::vector<std::string> layoutFaults() {
    std::vector<std::string> faults;
    Pieces pieces;
    const Rect screen{{}, engine::screen().size()};
    for (const ui::Element* root : ui::layOutCanvases()) {
        check(*root, screen, faults);
        gather(*root, screen, pieces);
    }
    checkOverlaps(pieces, faults);
    checkCaptions(pieces, faults);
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
