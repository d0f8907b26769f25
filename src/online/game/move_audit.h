#pragma once

#include "engine/vocabulary.h"
#include "net/value.h"
#include "state/set_card.h"

#include <optional>

namespace Tessavon {

/// Keeps the move lists of a room the same, not just equally long. They can part when the master's computer
/// player stands in for a player who makes the same move at the same time. The master's list holds: the
/// master keeps sending digests of it, and a device whose list differs sets its table up anew, replays the
/// moves that are known to agree, and is sent the rest.
class MoveAudit {
public:
    /// What a table that is set up anew starts from.
    struct Restart {
        int firstSeat = 0;
        List<SetCard> agreed;
    };

    /// For the start of each game scene. Empty unless the scene was loaded by `check`.
    std::optional<Restart> begin();

    /// On the master, once a frame.
    void publish();
    /// Compares this device's list with a digest of the master's, and reloads the scene if they differ.
    void check(const net::Value& payload);

    /// Whether the record with that index may be taken only from the master.
    bool inDispute(int index) const;

private:
    double nextPublication_ = 0;
    int agreedCount_ = 0;
    int disputedCount_ = 0;
    std::optional<Restart> restart_;
};

MoveAudit& moveAudit();

} // namespace Tessavon
