#pragma once

#include "widgets/choice.h"
#include "widgets/toggle.h"

namespace Tessavon {

/// The settings screen. Every change is saved at once.
class Setting final : public Component {
public:
    enum Option { Sound, AnimationColliders, LookClossed, Vibration, OptionCount };

    /// The switches, by `Option`.
    Array<Ref<Toggle>, OptionCount> IconBut;
    /// The rows of the languages, by their index.
    List<Ref<Choice>> Lang;

    void SetSound();
    void SetAnimationColliders();
    void SetLookClossed();
    void SetVibration();
    void SetLang(int language);

private:
    void onCreate() override;
    void onFirstFrame() override { show(); }

    void flip(bool& option);
    void show();
};

/// Switches to a language, saves the settings and lets the reminders follow.
void adoptLanguage(int language);

/// A grid with a `Choice` for each language, named as in `languageNames` and labelled in that language.
List<Ref<Choice>> languageChoices(ui::Element& parent, void (*onChoice)(int language));

} // namespace Tessavon
