#pragma once

#include "board/card.h"

#include <optional>

namespace Tessavon {

/// The finished board, dimmed around the areas that one seat has won.
class ResultsView {
public:
    /// One frame. A newly chosen `seat` is picked out once the board is back at full brightness.
    void update(const List<Ref<Card>>& board, std::optional<int> seat, float animationSeconds);
    /// Hides the figures shown and lets the board brighten.
    void clear(const List<Ref<Card>>& board);

private:
    void show(const List<Ref<Card>>& board, int seat);
    void showWinnings(Colliders& area, int seat);
    void light(const Pictures& pictures);

    float sizeA = 1; ///< The brightness that the board moves to.
    Pictures lit_;
};

} // namespace Tessavon
