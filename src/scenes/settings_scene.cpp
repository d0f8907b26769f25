/*
 * Builds the settings page: a section with four switches and a section with the languages, side by
 * side. The Setting component is created first, because the switches are bound to its fields, and
 * the presses go to static functions of Buttons.
 */
#include "engine/world.h"
#include "menus/back.h"
#include "menus/buttons.h"
#include "menus/setting.h"
#include "scenes/menu_scenes.h"

namespace Tessavon {
namespace {

// Returns the sheet with its heading already in place, so whatever the caller adds stands below
// the heading.
ui::Element& section(ui::Element& parent, std::string name, std::string titleKey, float width) {
    ui::Element& sheet =
        ui::panel(parent, std::move(name)).width(width).column(theme::gap).pad(theme::margin);
    label(sheet, std::move(titleKey), theme::heading);
    return sheet;
}

void addSwitches(ui::Element& sheet, Setting& setting) {
    // Every text of a row comes from its name: "Sound" gives the keys "Setting.Sound" and
    // "Setting.Sound.Note". The name need not match the option, as LookClossed with "Camera"
    // shows.
    const auto add = [&](Setting::Option option, const std::string& name, const char* icon,
                         ui::Action action) {
        const std::string key = "Setting." + name;
        // toggleRow returns an element inside the row, which is what IconBut needs; the row itself
        // is reached as that element's parent.
        Object& row = *toggleRow(sheet, name, icon, key, key + ".Note", std::move(action))
                           .bind(setting.IconBut[option])
                           .object()
                           .parent();
        // Growing the rows shares out the height of the sheet, which is stretched to match the
        // section beside it.
        row.get<ui::Element>().grow();
    };
    add(Setting::Sound, "Sound", "sound", Buttons::ButSetSound);
    add(Setting::AnimationColliders, "Animation", "sparkle", Buttons::ButSetAnimationColliders);
    add(Setting::LookClossed, "Camera", "frame", Buttons::ButSetLookClossed);
    add(Setting::Vibration, "Vibration", "vibration", Buttons::ButVibration);
}

} // namespace

void buildSettingsScene() {
    auto& setting = engine::world().objects.create("Setting").add<Setting>();
    const ScreenFrame frame = screenFrame("SettingsScreen", "Menu.Settings", Buttons::ButBack);
    addBackKey(frame.canvas);
    ui::Element& sections = frame.content.child("Sections").at(anchor::centre, {0, 20});
    sections.row(theme::margin, ui::Align::Centre, ui::Align::Stretch);
    addSwitches(section(sections, "Options", "Setting.Game", 1000), setting);
    // Here the result of languageChoices is kept by plain assignment, while the menu scene, which
    // builds the same choices, has no use for it.
    setting.Lang =
        languageChoices(section(sections, "Language", "Setting.Language", 720), Buttons::ButSetLang);
}

} // namespace Tessavon
