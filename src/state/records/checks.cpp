/*
 * Turns a failed test into an exception whose text joins member and fault, as in "Rating is out of
 * range".
 */
#include "state/records/checks.h"

#include "nrbf/format.h"

#include <fmt/core.h>

namespace Tessavon::records {

void require(bool condition, std::string_view member, std::string_view fault) {
    if (!condition) throw nrbf::FormatError(fmt::format("{} {}", member, fault));
}

// NaN is refused too, since both comparisons are false for it.
void requireWithin(double value, double lowest, double highest, std::string_view member) {
    require(value >= lowest && value <= highest, member, "is out of range");
}

} // namespace Tessavon::records
