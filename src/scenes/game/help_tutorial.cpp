/*
 * Lays out the tutorial as windows tied to step numbers. The script gives the messages, and
 * further functions add rule windows, frames, a pointing hand and the skip button. Each kind fills
 * its own list in HelpGameNew, so one step can show several at once: step 1 has a message, the
 * laying rule, a frame at the deck and the pointer. addTutorial creates the component, links it
 * with the game and the hints, and then fills the lists.
 */
#include "flow/game.h"
#include "hud/tutorial/help_game_new.h"
#include "scenes/game/help.h"
#include "scenes/game/help_windows.h"
#include "sound/sounds.h"

// What the tutorial shows at each step. The cards of the story are in assets/cards/tutorial.cards.

namespace Tessavon {
namespace {

// One message of the script. `request` is what the player is asked to do; left empty, the window
// has no such line.
struct Line {
    int step;
    const char* text;
    const char* request = "";
};

// Steps 12 and 22 are over too soon for a message.
constexpr Line script[] = {
    {0, "Tutorial.Welcome"},
    {1, "Tutorial.Draw", "Tutorial.Do.TapCell"},
    {2, "Tutorial.TwoWays", "Tutorial.Do.Turn"},
    {3, "Tutorial.Turned", "Tutorial.Do.Confirm"},
    {4, "Tutorial.River.Spot", "Tutorial.Do.SetHunter"},
    {5, "Tutorial.River.Open", "Tutorial.Do.Confirm"},
    {6, "Tutorial.Opponent"},
    {7, "Tutorial.River.Score"},
    {8, "Tutorial.River.Return"},
    {9, "Tutorial.Forest.Card", "Tutorial.Do.Lay"},
    {10, "Tutorial.Forest.Spot", "Tutorial.Do.SetHunter"},
    {11, "Tutorial.Forest.Closed", "Tutorial.Do.Confirm"},
    {13, "Tutorial.Forest.Score"},
    {14, "Tutorial.Crystal.Earned"},
    {15, "Tutorial.Crystal.Card", "Tutorial.Do.Lay"},
    {16, "Tutorial.Field.Spot", "Tutorial.Do.SetHunter"},
    {17, "Tutorial.Field.Stays", "Tutorial.Do.Confirm"},
    {18, "Tutorial.Opponent"},
    {19, "Tutorial.Waters.Card", "Tutorial.Do.Lay"},
    {20, "Tutorial.Waters.Spot", "Tutorial.Do.SetHut"},
    {21, "Tutorial.Waters.Stays", "Tutorial.Do.Confirm"},
    {23, "Tutorial.Farewell"},
};

// Enters one window in the slot of each step at which it is to be seen. Within a list no step is
// given to two windows, so every slot is bound at most once.
void showAt(std::initializer_list<int> steps, HelpGameNew::Windows& windows, ui::Element& window) {
    window.with<ui::Group>().with<OpenHelpNew>();
    // One slot for each step from 0 to `last`. Later calls with the same list find the size
    // already right and keep the earlier bindings. A step above `last` would fall outside the
    // list.
    windows.resize(TutorialStep::last + 1);
    for (const int step : steps)
        window.bind(windows[step]);
}

bool isAmong(int step, std::span<const int> steps) {
    return std::ranges::find(steps, step) != steps.end();
}

Message messageOf(const Line& line) {
    Message message{.text = line.text, .request = line.request};
    // While the computer moves, the message sits lower to leave room for the banner.
    message.belowBanner = isAmong(line.step, TutorialStep::computerMoves);
    // Steps in these two lists go on with a tap. The others get no onTap, and therefore no
    // "Continue" cue in messageWindow.
    if (isAmong(line.step, TutorialStep::holdGame) || isAmong(line.step, TutorialStep::readScore)) {
        message.onTap = [step = line.step] {
            playClick();
            // Names just the step of this message, so a tap can only ask to leave that one.
            advanceTutorialAt(std::array{step});
        };
    }
    return message;
}

void addMessages(ui::Element& root, HelpGameNew::Windows& windows) {
    for (const Line& line : script)
        showAt({line.step}, windows,
               messageWindow(root, "Step" + std::to_string(line.step), messageOf(line)));
}

// Steps 0, 19, 22 and 23 have no rule beside them. Step 12 has one although it has no message, so
// the forest rule stays up from 9 to 13.
void addRules(ui::Element& root, HelpGameNew::Windows& windows) {
    showAt({1, 2, 3}, windows, ruleWindow(root, Rule::Laying));
    showAt({4, 5, 6, 7, 8}, windows, ruleWindow(root, Rule::River));
    showAt({9, 10, 11, 12, 13}, windows, ruleWindow(root, Rule::Forest));
    showAt({14, 15}, windows, ruleWindow(root, Rule::Crystal));
    showAt({16, 17, 18}, windows, ruleWindow(root, Rule::Field));
    showAt({20, 21}, windows, ruleWindow(root, Rule::Waters));
}

void addFrames(ui::Element& root, const InterfaceParts& parts, HelpGameNew::Windows& windows) {
    const auto deck = [panel = parts.deck] { return panelTarget(*panel); };
    // Looked up whenever the marker asks, not while the interface is being built, so the player
    // need not exist yet.
    const auto ownSeat = [] { return panelTarget(Base.Game->player[0]->get<ui::Element>()); };
    showAt({1}, windows, captionedMarker(root, "AtDeck", deck, "Tutorial.Caption.Card", anchor::left));
    showAt({7, 8, 13}, windows, marker(root, "AtSeat", ownSeat));
    showAt({14}, windows, marker(root, "AtCrystal", crystalTarget));
    showAt({15}, windows, marker(root, "AtBonusCard", deck));
}

/// The script leaves the player one thing to tap at a time.
std::optional<Target> nextTap(const InterfaceParts& parts) {
    // The confirm buttons come first: once a card or figure can be confirmed, the hand points
    // there even if the board still offers a target.
    for (const Ref<ui::Element>& button : {parts.confirmCard, parts.confirmFigure})
        if (auto target = buttonTarget(*button)) return target;
    // The order counts here as well: a fitting cell, then turning the card, then a spot for the
    // figure.
    for (const auto onBoard : {fittingCellTarget, turnableCardTarget, figureSpotTarget})
        if (auto target = onBoard()) return target;
    return std::nullopt;
}

void addPointer(ui::Element& root, const InterfaceParts& parts, HelpGameNew::Windows& windows) {
    // Copies the parts, because the finder is called long after this function has returned.
    auto& pointer = pointingMarker(root, "Pointer", [parts] { return nextTap(parts); });
    // These are exactly the steps whose line in the script has a request. Whoever gives a line a
    // request, or takes one away, must change this list too.
    showAt({1, 2, 3, 4, 5, 9, 10, 11, 15, 16, 17, 19, 20, 21}, windows, pointer);
}

void addSkipButton(ui::Element& corner, HelpGameNew& tutorial) {
    const auto skip = [&tutorial] {
        playClick();
        tutorial.EndHelpGame();
    };
    // Sits in the shared corner row, hidden until the tutorial shows it through endHelpGame.
    textButton(corner, "Skip", "Tutorial.Skip", skip).hidden().bind(tutorial.endHelpGame);
}

} // namespace

void addTutorial(ui::Element& canvas, const InterfaceParts& parts, Game& game, HelpGame& hints) {
    auto& root = canvas.child("Tutorial");
    auto& tutorial = root.object().add<HelpGameNew>();
    // Switched off before the game gets hold of it, so the tutorial does not run until it is
    // enabled.
    tutorial.setEnabled(false);
    game.helpGameNew = tutorial;
    tutorial.helpGameOld = hints;
    // These buttons were made elsewhere; binding them lets the tutorial switch them through its
    // own members.
    parts.pause->bind(tutorial.pause);
    parts.hints->bind(tutorial.help);
    parts.pauseRules->bind(tutorial.helpPause);
    parts.pauseSettings->bind(tutorial.settingPause);

    addFrames(root, parts, tutorial.windowsOther);
    addPointer(root, parts, tutorial.otherSprite);
    addRules(root, tutorial.windowsRight);
    addMessages(root, tutorial.windowsTop);
    addSkipButton(*parts.corner, tutorial);
}

} // namespace Tessavon
