/*
 * The handlers of the settings screen change the shared `Settings`, redraw from it and save. The
 * screen keeps no copy of an option, so `show` can run after any change. The menu's first choice
 * of a language goes through `adoptLanguage` too.
 */
#include "menus/setting.h"

#include "localization/languages.h"
#include "services/reminders/push.h"
#include "sound/sounds.h"
#include "state/base.h"
#include "state/settings.h"

namespace Tessavon {
namespace {

// Runs parallel to `languageNames` and `languageTags`, by language index. The size follows
// `languageNames`, so an entry forgotten here would compile and leave an empty label.
constexpr std::array<std::string_view, languageNames.size()> ownNames = {
    "Русский", "中文", "Deutsch", "日本語", "Français", "English", "한국어", "Español", "हिन्दी", "Português"};

} // namespace

void Setting::onCreate() {
    Settings.LoadSettings();
}

void Setting::show() {
    IconBut[Sound]->on = Settings.Sound;
    IconBut[AnimationColliders]->on = Settings.AnimationColliders;
    IconBut[LookClossed]->on = Settings.LookClossed;
    IconBut[Vibration]->on = Settings.Vibration;
    markOnly(Lang, SettingsState::lang());
}

// `option` must refer to a member of `Settings`, or neither the redraw nor the save would see the
// change.
void Setting::flip(bool& option) {
    option = !option;
    show();
    Settings.SaveSettings();
}

void Setting::SetSound() {
    flip(Settings.Sound);
    // `flip` has already run, so this holds the new value and the source plays only on switching
    // on.
    if (Settings.Sound && Base.sound) Base.sound->source().play();
    setSoundVolumes(Settings.Sound);
}

void Setting::SetAnimationColliders() {
    flip(Settings.AnimationColliders);
}

void Setting::SetLookClossed() {
    flip(Settings.LookClossed);
}

void Setting::SetVibration() {
    flip(Settings.Vibration);
}

void Setting::SetLang(int language) {
    adoptLanguage(language);
    show();
}

void adoptLanguage(int language) {
    SettingsState::setLang(language);
    Settings.SaveSettings();
    if (Push* push = Push::instance()) push->goAndroid();
}

List<Ref<Choice>> languageChoices(ui::Element& parent, void (*onChoice)(int language)) {
    ui::Element& grid = parent.child("Languages").grid(2, theme::gap);
    List<Ref<Choice>> choices;
    for (int language = 0; language < std::ssize(languageNames); ++language) {
        auto& row =
            choice(grid, std::string(languageNames[language]), [=] { onChoice(language); }).get<Choice>();
        row.text->text = ownNames[language];
        row.text->language = languageTags[language];
        choices.push_back(row);
    }
    return choices;
}

} // namespace Tessavon
