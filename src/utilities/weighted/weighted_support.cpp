/*
 * Guards a draw and makes its ticket.
 */
#include "utilities/weighted/weighted_support.h"

#include "engine/world.h"

namespace Utilities::weighted {

void checkDrawable(int count, int totalWeight, std::string_view container) {
    if (count <= 0) throw std::logic_error(fmt::format("There are no items in the {}", container));
    if (totalWeight <= 0)
        throw std::logic_error(fmt::format("There are no items with positive weight in the {}", container));
}

int drawTicket(int totalWeight) {
    // The range leaves out its upper end: a total of 5 gives 0 to 4, hence tickets 1 to 5.
    return engine::world().random.range(0, totalWeight) + 1;
}

} // namespace Utilities::weighted
