#pragma once

#include "net/value.h"
#include "state/set_card.h"

#include <optional>

namespace Tessavon {

/// One update of a move stream: one record of the sender's move list.
struct MoveUpdate {
    /// Both indexes of a sender whose list is empty.
    static constexpr int noRecord = -1;

    std::string nickName;
    int countCard = noRecord;  ///< The index of the sender's last record when its pass began.
    int nomberCard = noRecord; ///< The index of `setCard`.
    SetCard setCard;

    net::Values values() const;
    /// Empty unless the values are twelve of the right types, with indexes and a card name that a game can
    /// have. Whether the move is legal shows only when it is replayed.
    static std::optional<MoveUpdate> read(const net::Values& values);
};

} // namespace Tessavon
