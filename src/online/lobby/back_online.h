#pragma once

#include "engine/component.h"
#include "net/client.h"

namespace Tessavon {

/// A quick start without lobby or waiting room: a room for two, entering which loads the game. No scene
/// carries it.
class BackOnline final : public engine::Component, public net::Listener {
public:
    static void CreateRoom();
    static void JoinRoom(const std::string& name);

    void onConnectedToMaster() override;
    void onJoinedRoom() override;

private:
    void onCreate() override;
};

} // namespace Tessavon
