/*
 * Builds the dialog in which one seat is edited: name, look, person or computer, and the
 * computer's level. All elements are bound to fields of NewGame, while the presses go to static
 * functions of Buttons. The level can be set by slider or by stars, and both count from 0, so a
 * star's index is also a position of the slider.
 */
#include "menus/buttons.h"
#include "menus/setup/new_game.h"
#include "scenes/setup/setup_scene.h"

namespace Tessavon {
namespace {

constexpr float starSize = 56;

// Builds either side of the switch; the flag picks the texts and the icon, and is what the press
// reports. Underline holds the person's stroke at 0 and the computer's at 1.
void addKind(ui::Element& row, NewGame& newGame, bool computer) {
    ui::Element& button = textButton(
        row, computer ? "Computer" : "Person", computer ? "NewGame.Computer" : "NewGame.Person",
        [computer] { Buttons::ButSelectedComp(computer); }, theme::ghost, computer ? "computer" : "person");
    // Floating, so that the stroke is placed by its anchor at the bottom edge instead of in line
    // with the icon and the caption.
    ui::Element& line = ui::plate(button.width(420), "Underline", theme::bar).floating();
    line.at(anchor::bottom).size(300, 6).bind(newGame.Underline[computer ? 1 : 0]);
}

void addKindSwitch(ui::Element& sheet, NewGame& newGame) {
    ui::Element& row = sheet.child("Kind").row(theme::gap, ui::Align::Centre);
    // The row shows its children in the order they are added, so the toggle has to be built
    // between the two sides.
    addKind(row, newGame, false);
    ui::pressable(toggle(row), Buttons::ButSelectedCompTumbler).bind(newGame.CompHuman).get<Toggle>().on =
        true;
    addKind(row, newGame, true);
}

void addLevel(ui::Element& sheet, NewGame& newGame) {
    // The room is kept for a person too, so that nothing jumps under the finger.
    ui::Element& row = ui::plate(sheet.child("LevelRoom").height(116), "Level").bind(newGame.sliderWindows);
    row.row(theme::margin).pad(theme::margin, 0);
    ui::text(row, {}, theme::body.bold()).named("LevelName").width(280).bind(newGame.levelName);
    // The range ends at computerLevelCount - 1, which makes the slider's highest value the index
    // of the last star.
    ui::slider(row, "Slider", 0, computerLevelCount - 1).grow().bind(newGame.sliderBut);
    // Works only after the bind above, which fills sliderBut.
    newGame.sliderBut->changed.add(Buttons::ButSelectedCompLvl);

    ui::Element& stars = row.child("Stars").row();
    for (int level = 0; level < computerLevelCount; ++level) {
        ui::Element& button = ui::button(
            stars, "Star" + std::to_string(level), [level] { Buttons::ButSelectedCompLvlStar(level); },
            theme::ghost);
        // Two stars lie on each other. Only the golden one is bound, so hiding it uncovers the
        // unlit one, and the button keeps its size.
        ui::icon(button.size(76), "star", starSize, theme::unlit);
        ui::icon(button, "star", starSize, theme::gold).bind(newGame.StarBot[level]);
    }
}

} // namespace

void addSeatEditor(ui::Element& canvas, NewGame& newGame) {
    const Dialog editor = dialog(canvas, "Editor", "NewGame.Player", 1280, Buttons::ButClosePlayer);
    // The dialog is part of the page from the start and merely hidden, so its fields in NewGame
    // are bound before a seat is first opened.
    editor.root.hidden().bind(newGame.PlayerSettings);
    textField(editor.sheet, "Name", "NewGame.Name", longestName).bind(newGame.Name);
    lookPicker(editor.sheet, Buttons::ButSelectedIcon, Buttons::ButSelectedColor).bind(newGame.look);
    divider(editor.sheet);
    addKindSwitch(editor.sheet, newGame);
    addLevel(editor.sheet, newGame);
    textButton(editor.sheet, "Save", "NewGame.Save", Buttons::ButSavePlayer, theme::confirmButton, "confirm")
        .width(480)
        .bind(newGame.SaveBut);
}

} // namespace Tessavon
