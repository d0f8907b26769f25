/*
 * Keeps one row on the screen for each listed room. Updates from the server reach RemuveRooms,
 * which finds the row by the room's name and adds, refreshes or destroys it; a click on a row asks
 * the server for that room.
 */
#include "online/lobby/room_list.h"

#include "online/room_name.h"
#include "services/multiplayer.h"
#include "sound/sounds.h"
#include "state/base.h"

#include <fmt/core.h>

namespace Tessavon {
namespace {

constexpr float rowHeight = 100;

} // namespace

Room& Room::add(ui::Element& list, const net::RoomInfo& info) {
    ui::Element& slot = list.child("Room " + info.name).height(rowHeight);
    Room& row = slot.object().add<Room>();
    row.room = info;
    ui::Element& line = ui::button(
        slot, "Join " + info.name, [&row] { row.JoinRoom(); }, theme::well);
    line.inset(0, 0, 0, 12).row(theme::gap).pad(28, 0);
    ui::text(line, {}, theme::body.bold()).grow().bind(row.RoomName);
    ui::icon(line, "people", 40, theme::muted);
    ui::text(line).width(84).bind(row.MaxPlayer);
    ui::icon(line, "arrow_right", 40, theme::gold);
    return row;
}

void Room::JoinRoom() const {
    playClick();
    // This is a fresh choice, not a return to a saved game: with the flag set, a refusal could be
    // retried and would be explained as a lost table.
    Base.continueonline = false;
    onlineClient().joinRoom(room.name);
}

void Room::onFirstFrame() {
    RoomName->text = roomTitle(room.name);
}

// The count is rewritten each frame because an update only replaces `room`. The title is set once,
// as a row keeps its room's name.
void Room::onFrame() {
    MaxPlayer->text = fmt::format("{}/{}", room.playerCount, room.options.maxPlayers);
}

void RoomList::RemuveRooms(const net::RoomInfo& info) {
    const bool joinable = !info.removedFromList && info.options.open;
    const auto row =
        std::ranges::find(rows_, info.name, [](const Ref<Room>& shown) { return shown->room.name; });
    // Visibility matters only for a new row. A row already shown stays while its room is open,
    // even if an update says that the room is no longer visible.
    if (row == rows_.end()) {
        if (joinable && info.options.visible) rows_.push_back(Room::add(*content, info));
    } else if (joinable) {
        (*row)->room = info;
    } else {
        (*row)->object().destroy();
        rows_.erase(row);
    }
    emptyHint->setActive(rows_.empty());
}

void RoomList::clear() {
    // `rows_` is emptied before the objects are destroyed, so it never refers to a row that is
    // gone.
    for (const Ref<Room>& row : std::exchange(rows_, {}))
        row->object().destroy();
    emptyHint->setActive(true);
}

} // namespace Tessavon
