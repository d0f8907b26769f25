/*
 * Spells a reach: side 1 gives "1" when whole, "10" and "11" for its banks.
 */
#include "cards/card_template.h"

namespace Tessavon {

std::string reachName(Reach reach) {
    std::string name = std::to_string(reach.side);
    if (reach.part != SidePart::Whole) name += reach.part == SidePart::PreviousBank ? '0' : '1';
    return name;
}

} // namespace Tessavon
