/*
 * Opens the options as a separate canvas in front of the others and takes the choice from its
 * rows. Each row calls `choose`, which closes the list, updates the caption and reports a change.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/builders.h"

namespace engine::ui {
namespace {

constexpr int foremost = 10000;
constexpr float optionHeight = 72;
constexpr float rim = 12;
constexpr std::size_t mostOptionsShown = 6;

} // namespace

void Dropdown::choose(int index) {
    // An index out of range throws here, before anything has changed.
    const std::string& option = options.at(index);
    close();
    if (caption) caption->text = option;
    // The value is stored before the signal, so handlers already read the new one. Choosing the
    // same option again only closes the list.
    if (std::exchange(value, index) != index) changed.emit(index);
}

void Dropdown::close() {
    if (list_) list_->destroy();
}

void Dropdown::onRelease(bool inside) {
    if (!inside) return;
    Element& layer = canvas("Dropdown list", foremost).bind(list_);
    // Added before the sheet and so behind it, this fills the screen and closes the list on a
    // click elsewhere.
    pressable(layer.child("Outside"), [this] { close(); });

    const Rect own = element().screenArea();
    const float scale = layer.get<Canvas>().pixelsPerUnit();
    // Ten options give 6 * 72 + 2 * 12 = 456 units, and the rest are scrolled to.
    const float height =
        optionHeight * static_cast<float>(std::min(options.size(), mostOptionsShown)) + 2 * rim;
    // Pixels are divided by the scale of the list's own canvas. The sheet hangs below the field,
    // but is raised where it would pass the screen's lower edge.
    const Vec2 corner{own.min.x / scale, std::max(own.min.y / scale - height, 0.0F)};
    Element& sheet =
        panel(layer, "Options").at(anchor::bottomLeft, corner).size(own.size().x / scale, height);
    Element& rows = scrollList(sheet.child("Rim").inset(rim), 0);
    for (int index = 0; index < std::ssize(options); ++index) {
        const Look& look = index == value ? theme::chosen : theme::ghost;
        Element& row = button(
            rows, "Option" + std::to_string(index), [this, index] { choose(index); }, look);
        text(row.height(optionHeight), options[index]).inset(rim, 0, rim, 0);
    }
}

} // namespace engine::ui
