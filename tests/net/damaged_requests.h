#pragma once

#include "net/messages.h"
#include "support/mutator.h"
#include "support/test_secret.h"

namespace net {

/// One request of every kind, for a peer that sends them in any order.
inline std::vector<Request> sampleRequests() {
    using namespace request;
    return {Hello{protocolVersion, "2", "Mallory", support::secretOf("Mallory")},
            JoinLobby{},
            CreateRoom{"den", {.maxPlayers = 4}},
            JoinRoom{"den"},
            LeaveRoom{},
            ChangeRoom{{.maxPlayers = 3, .visible = false}},
            ChangeScene{"Game"},
            RemovePlayer{2},
            RaiseEvent{2, Values{"a", "b", 3}, Receivers::All, true},
            RaiseEvent{0, 6, Receivers::Master},
            CreateObject{1, "Seat"},
            DestroyObject{1},
            UpdateObject{1, {"nick", 4, 0.5F, true, Values{1, 2}}}};
}

/// Damages messages with the bytes that MessagePack gives a meaning to.
inline support::Mutator requestMutator() {
    return support::Mutator({"\x91", "\x9F", "\x81", "\xC0", "\xC7", "\xCA", "\xCF", "\xDB", "\xDD", "\xFF"});
}

} // namespace net
