#pragma once

#include "engine/component.h"
#include "net/room.h"

namespace Tessavon {

/// The component of a networked object that its state stream observes. It writes on the owner's device
/// and reads on all others.
class NetworkedComponent : public engine::Component {
public:
    /// The player it belongs to, as the server names them.
    const net::Player& owner() const { return owner_; }
    bool mine() const { return mine_; }

    /// Once a tick. The update may be lost on its way.
    virtual net::Values writeState() = 0;
    /// The values are whatever the other device chose to send.
    virtual void readState(const net::Values& values) = 0;

private:
    friend class Multiplayer;

    net::Player owner_;
    bool mine_ = false;
};

} // namespace Tessavon
