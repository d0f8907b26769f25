#pragma once

#include "cards/card_template.h"
#include "widgets/widgets.h"

// What the rules and the catalogue share to explain a feature.
namespace Tessavon {

/// The keys of its name and of what it does.
std::string featureNameKey(FeatureTag tag);
std::string featureRuleKey(FeatureTag tag);

/// The card that shows it with the least beside it. Throws `std::logic_error` if no card does.
const CardTemplate& plainestCardWith(FeatureTag tag);

/// Sets the feature's own picture on a corner of the element that shows `plainestCardWith(tag)`.
void addFeatureBadge(ui::Element& card, FeatureTag tag);

} // namespace Tessavon
