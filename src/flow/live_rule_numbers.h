#pragma once

#include "localization/langs.h"

namespace Tessavon {

/// The numbers of this moment for the rule texts: the source to give a `Translation`.
RuleNumbers liveRuleNumbers();

} // namespace Tessavon
