/*
 * Puts localized texts into the text or dropdown of the component's own object. Localized calls
 * the Localize of the derived class once at the first frame and again on each language change.
 */
#include "localization/translation.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "localization/localization_manager.h"

namespace Tessavon {

void Localized::onFirstFrame() {
    Localize();
    languageChanges_ = LocalizationManager::LocalizationChanged().subscribe([this] { Localize(); });
}

void Translation::Localize() {
    std::string& text = object().get<engine::ui::Text>().text;
    if (dynamicText())
        text = Langs::LangDynamic(str, numbers_());
    else
        text = args.empty() ? LocalizationManager::Localize(key) : LocalizationManager::Localize(key, args);
}

void LocalizedText::Localize() {
    object().get<engine::ui::Text>().text = LocalizationManager::Localize(LocalizationKey);
}

void LocalizedDropdown::Localize() {
    auto& dropdown = object().get<engine::ui::Dropdown>();
    for (std::size_t i = 0; i < LocalizationKeys.size(); ++i)
        dropdown.options.at(i) = LocalizationManager::Localize(LocalizationKeys[i]);
    // The caption shows a copy of the chosen option, so it has to be renewed too. With three keys,
    // a chosen option 3 was not translated and the caption stays.
    if (dropdown.value < std::ssize(LocalizationKeys))
        dropdown.caption->text = dropdown.options.at(dropdown.value);
}

} // namespace Tessavon
