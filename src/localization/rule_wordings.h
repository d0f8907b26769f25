#pragma once

#include <string_view>

namespace Tessavon {

/// The rule texts of one language, as patterns in which each "{}" stands for a number.
struct RuleWording {
    std::string_view supply;        ///< Hunters, huts.
    std::string_view deck;          ///< Regular cards, bonus cards.
    std::string_view fieldIntro;    ///< What comes before the points of the animals.
    std::string_view equalAnimals;  ///< Two points for every animal.
    std::string_view gradedAnimals; ///< Three, two and one.
    std::string_view tigers;
    std::string_view laying;     ///< Regular cards, bonus cards.
    std::string_view modeSupply; ///< Hunters, huts.
};

/// Null if `language` is none of the ten.
const RuleWording* ruleWording(std::string_view language);

} // namespace Tessavon
