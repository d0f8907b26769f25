#pragma once

#include "engine/template.h"
#include "services/networked_component.h"
#include "state/seats.h"

namespace Tessavon {

/// A player's seat object in the waiting room. Its stream carries the name, icon, colour and readiness to
/// every device. Of two players who want the same icon or colour, the one who entered later yields.
class PlayerOnlineNewGame final : public NetworkedComponent {
public:
    static engine::Template recipe();
    /// The seat object of the player with that nick name; null until it has arrived and spoken.
    static const PlayerOnlineNewGame* find(const std::string& nickName);

    std::string NickName = "Player ";
    std::string namePlayer = "Player ";
    int iconPlayer = noIcon;
    int colorPlayer = noColor;
    bool ready = false;
    /// It has spoken: its first update has arrived or, for the owner, the first choice is checked.
    bool message = false;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;
    net::Values writeState() override;
    void readState(const net::Values& values) override;

    void copyIdentity();
};

} // namespace Tessavon
