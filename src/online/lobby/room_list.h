#pragma once

#include "net/room.h"
#include "widgets/widgets.h"

namespace Tessavon {

/// One row of a room list.
class Room final : public Component {
public:
    /// Adds a row for that room at the end of a list.
    static Room& add(ui::Element& list, const net::RoomInfo& info);

    net::RoomInfo room;
    Ref<ui::Text> RoomName;
    Ref<ui::Text> MaxPlayer;

    void JoinRoom() const;

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// The open rooms of one game mode, in the order in which they appeared.
class RoomList {
public:
    Ref<ui::Element> content; ///< Stacks the rows.
    Ref<Object> emptyHint;

    /// Adds, updates or removes the room's row.
    void RemuveRooms(const net::RoomInfo& info);
    void clear();

private:
    List<Ref<Room>> rows_;
};

} // namespace Tessavon
