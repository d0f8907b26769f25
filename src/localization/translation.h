#pragma once

#include "engine/component.h"
#include "engine/signal.h"
#include "localization/langs.h"

#include <string>
#include <vector>

namespace Tessavon {

/// Fills something on its object before its first frame, and again whenever the language is assigned.
class Localized : public engine::Component {
public:
    /// Fills it now.
    virtual void Localize() = 0;

private:
    void onFirstFrame() override;
    void onDestroy() override { languageChanges_.reset(); }

    engine::Subscription languageChanges_;
};

/// Fills the text on its object from the sheets, or with a rule text.
class Translation final : public Localized {
public:
    using NumberSource = RuleNumbers (*)();

    explicit Translation(std::string textKey, std::vector<std::string> arguments = {})
        : key(std::move(textKey)), args(std::move(arguments)) {}
    /// `numbers` is asked anew each time.
    Translation(RuleText text, NumberSource numbers) : str(text), numbers_(numbers) {}

    std::string key;
    /// What stands in the place of "{0}", "{1}" and so on.
    std::vector<std::string> args;
    RuleText str = RuleText::Supply;

    /// Whether it shows the rule text `str`, and not the text of `key`.
    bool dynamicText() const { return numbers_ != nullptr; }
    void Localize() override;

private:
    NumberSource numbers_ = nullptr;
};

/// Fills the text on its object from the sheets.
class LocalizedText final : public Localized {
public:
    explicit LocalizedText(std::string key) : LocalizationKey(std::move(key)) {}

    std::string LocalizationKey;

    void Localize() override;
};

/// Fills the first options of the dropdown on its object, which must have one for each key.
class LocalizedDropdown final : public Localized {
public:
    explicit LocalizedDropdown(std::vector<std::string> keys) : LocalizationKeys(std::move(keys)) {}

    std::vector<std::string> LocalizationKeys;

    void Localize() override;
};

} // namespace Tessavon
