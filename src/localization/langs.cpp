/*
 * Builds the rule texts by putting numbers into the patterns of the current language. The numbers
 * come from two sources: those of the running game are handed in by the caller, and those of the
 * mode on the rules screen come from the table in `rulesOf`. The two may differ, so each text must
 * keep to its own source.
 */
#include "localization/langs.h"

#include "localization/localization_manager.h"
#include "localization/rule_wordings.h"

namespace Tessavon {
namespace {

struct ModeRules {
    RuleNumbers::Figures supply;
    RuleNumbers::Cards deck;
    bool gradedAnimals = false;
};

ModeRules rulesOf(int mode) {
    switch (mode) {
    case 0: return {.supply = {5, 2}, .deck = {78, 12}};
    case 1: return {.supply = {5, 3}, .deck = {78, 16}, .gradedAnimals = true};
    // Every mode but 0 and 1 gets these numbers, so a further mode needs a case of its own.
    default: return {.supply = {7, 4}, .deck = {156, 28}};
    }
}

std::string fill(std::string_view pattern, RuleNumbers::Figures figures) {
    // The pattern is known only at run time, so a faulty one throws here instead of failing to
    // compile. With {5, 2}, the first "{}" becomes 5 and the second 2.
    return fmt::format(fmt::runtime(pattern), figures.hunters, figures.huts);
}

std::string fill(std::string_view pattern, RuleNumbers::Cards cards) {
    return fmt::format(fmt::runtime(pattern), cards.regular, cards.bonus);
}

std::string fieldScoring(const RuleWording& wording, const ModeRules& mode) {
    const std::string_view animals = mode.gradedAnimals ? wording.gradedAnimals : wording.equalAnimals;
    return fmt::format("{} \n- {} \n- {} ", wording.fieldIntro, animals, wording.tigers);
}

} // namespace

std::string Langs::LangDynamic(RuleText str, const RuleNumbers& numbers) {
    const RuleWording* wording = ruleWording(LocalizationManager::Language());
    if (!wording) return "";
    const ModeRules mode = rulesOf(numbers.shownMode);
    switch (str) {
    case RuleText::Supply: return fill(wording->supply, numbers.supply);
    case RuleText::Deck: return numbers.deck ? fill(wording->deck, *numbers.deck) : "";
    case RuleText::MammothPoints: return fmt::format("+{}", numbers.animalPoints[0]);
    case RuleText::RhinoPoints: return fmt::format("+{}", numbers.animalPoints[1]);
    case RuleText::DeerPoints: return fmt::format("+{}", numbers.animalPoints[2]);
    case RuleText::FieldScoring: return fieldScoring(*wording, mode);
    case RuleText::Laying: return fill(wording->laying, mode.deck);
    case RuleText::ModeSupply: return fill(wording->modeSupply, mode.supply);
    }
    return "";
}

} // namespace Tessavon
