/*
 * Turns the callbacks of a client into short text lines, so that a test can compare what a peer
 * heard, and in which order, with plain strings. The overrides format their arguments through
 * note(), which appends to one list, and heard() hands that list over and leaves it empty.
 */
#pragma once

#include "net/client.h"

#include <fmt/core.h>

#include <utility>

namespace net {

/// A client that notes each report as a line.
struct RecordingClient final : SceneListener, Client {
    // The cast picks the listener base. A bare *this would also convert to Client and bring its
    // copy constructor into play. The lines are built after both bases, so no report may arrive
    // while Client is being constructed.
    RecordingClient() : Client(static_cast<SceneListener&>(*this)) {}

    /// The lines since the last call.
    std::vector<std::string> heard() { return std::exchange(lines, {}); }

    void onConnectedToMaster() override { note("connected"); }
    void onAuthenticationFailed() override { note("not accepted"); }
    void onConnectionLost() override { note("lost"); }
    void onJoinedRoom() override { note("joined"); }
    void onJoinFailed(Refusal refusal) override { note("{}", describe(refusal)); }
    void onCreateFailed(Refusal refusal) override { note("{}", describe(refusal)); }
    void onLeftRoom() override { note("left"); }
    void onPlayerEntered(const Player& player) override { note("{} entered", player.nickName); }
    void onPlayerLeft(const Player& player) override { note("{} left", player.nickName); }
    void onRoomScene(const std::string& name) override { note("scene {}", name); }
    void onObjectCreated(ObjectId id, const std::string& name) override { note("{} of {}", name, id.owner); }
    void onObjectDestroyed(ObjectId id) override { note("object of {} gone", id.owner); }
    // The values are left out, so two updates from one owner give equal lines.
    void onObjectUpdate(ObjectId id, const Values&) override { note("update of {}", id.owner); }

    void onEvent(const Event& event) override {
        note("event {} from {}{}", event.code, event.sender, event.fromMaster ? " as master" : "");
    }

    void onRoomListUpdate(const std::vector<RoomInfo>& rooms) override {
        for (const RoomInfo& info : rooms) {
            // A closed room with one of four players reads "den 1/4 closed", a removed one "den
            // unlisted".
            if (info.removedFromList)
                note("{} unlisted", info.name);
            else
                note("{} {}/{}{}", info.name, info.playerCount, info.options.maxPlayers,
                     info.options.open ? "" : " closed");
        }
    }

    template <class... Arguments>
    void note(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        lines.push_back(fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    std::vector<std::string> lines;
    bool frozen = false; ///< Not polled, like a process that hangs.
};

} // namespace net
