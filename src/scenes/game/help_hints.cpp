/*
 * Builds the hints: message and rule windows, markers that point at things on the table, and the
 * button that opens them. All of it is bound to slots of one HelpGame, which lives on the "Hints"
 * element and is returned so that the tutorial can be linked to it. The message windows are also
 * added to the parts' overBoard list.
 */
#include "hud/tutorial/help_game.h"
#include "scenes/game/help.h"
#include "scenes/game/help_windows.h"
#include "scenes/game/interface.h"

namespace Tessavon {
namespace {

void addWindows(ui::Element& root, HelpGame& hints, InterfaceParts& parts) {
    auto& top = root.child("Top")
                    .column(0, ui::Align::Start, ui::Align::Centre)
                    .hidden()
                    .bind(hints.windowsHelp[HelpGame::Top]);
    for (const auto& [name, text] :
         {std::pair{"Lay", "Tutorial.Hint.Lay"}, {"Figure", "Tutorial.Hint.Figure"}}) {
        Object& window = messageWindow(top, name, {.text = text}).object();
        // The order of the list is the order in helpTop: "Lay" at 0 and "Figure" at 1.
        hints.helpTop.push_back(window);
        // This is the panel inside the window, found by the name messageWindow gives it; the two
        // names must stay alike. The outer element would be the wrong one, as it also includes the
        // room around the panel.
        parts.overBoard.emplace_back(window.findChild("Message")->get<ui::Element>());
    }
    auto& right = root.child("Right").hidden().bind(hints.windowsHelp[HelpGame::Right]);
    // helpRight is filled in this order, so its indices follow the list and not the values of
    // Rule. Crystal has no window among the hints.
    for (const Rule rule : {Rule::Laying, Rule::Forest, Rule::River, Rule::Field, Rule::Waters})
        hints.helpRight.push_back(ruleWindow(right, rule).object());
}

// Prefers a cell where the card fits; the card to turn is the target only when there is no such
// cell.
std::optional<Target> cellOrCard() {
    const std::optional<Target> cell = fittingCellTarget();
    return cell ? cell : turnableCardTarget();
}

void addPointers(ui::Element& root, const InterfaceParts& parts, HelpGame& hints) {
    // Ties a marker to its slot in helpOther, so each Pointer value used below has one marker.
    const auto add = [&](HelpGame::Pointer pointer, ui::Element& shown) {
        shown.with<ui::Group>(0.0F).with<AnimSelectPlayer>().bind(hints.helpOther[pointer]);
    };
    const auto atButton = [&](const char* name, Ref<ui::Element> button, const char* caption, Vec2 side,
                              float widest = 0) -> auto& {
        // The finder outlives this function, so it holds its own copy of the button's reference.
        return captionedMarker(
            root, name, [button] { return buttonTarget(*button); }, caption, side, widest);
    };
    const auto deck = [panel = parts.deck] { return panelTarget(*panel); };
    add(HelpGame::DrawnCard, captionedMarker(root, "AtDeck", deck, "Tutorial.Caption.Card", anchor::left));
    add(HelpGame::Cell, pointingMarker(root, "AtCell", cellOrCard));
    add(HelpGame::ConfirmCard,
        atButton("AtConfirmCard", parts.confirmCard, "Tutorial.Caption.Confirm", anchor::right));
    add(HelpGame::Spot, pointingMarker(root, "AtSpot", figureSpotTarget));
    add(HelpGame::ConfirmFigure,
        atButton("AtEndTurn", parts.confirmFigure, "Tutorial.Caption.EndTurn", anchor::right));
    // The one caption here with a limited width; the others keep the default 0, which sets no
    // limit.
    add(HelpGame::CancelFigure,
        atButton("AtCancel", parts.cancelFigure, "Tutorial.Caption.Undo", anchor::top, undoCaptionWidth));
}

void addButton(InterfaceParts& parts, HelpGame& hints) {
    auto& button =
        iconButton(*parts.corner, "Hint", "hint", [&hints] { hints.OpenHelp(); }).bind(parts.hints);
    // A lit copy of the button's face lies on top of it, hidden until litButton shows it.
    auto& lit = ui::plate(button, "Lit", theme::primaryButton.round()).hidden().bind(hints.litButton);
    ui::icon(lit, "hint").at(anchor::centre);
}

} // namespace

HelpGame& addHelpHints(ui::Element& canvas, InterfaceParts& parts) {
    auto& root = canvas.child("Hints");
    auto& hints = root.object().add<HelpGame>();
    addPointers(root, parts, hints);
    addWindows(root, hints, parts);
    addButton(parts, hints);
    return hints;
}

} // namespace Tessavon
