#pragma once

#include "localization/langs.h"
#include "menus/help/example_board.h"

#include <variant>

// What the rules screen says, page by page.
namespace Tessavon {

/// A rule in words, beside an example.
struct RulePage {
    /// The key of a text, or a text with the numbers of the shown mode.
    using Paragraph = std::variant<const char*, RuleText>;

    const char* title;
    std::vector<Paragraph> paragraphs;
    const char* caption;
    ExampleBoard example;
};

/// Five features that belong together.
struct FeaturePage {
    const char* title;
    std::array<FeatureTag, 5> features;
};

std::vector<RulePage> rulePages();
/// They follow the rule pages, and hold every feature once.
std::vector<FeaturePage> featurePages();

} // namespace Tessavon
