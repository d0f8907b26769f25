/*
 * Builds the lobby from one Lobby component and a tree of elements around it. Each builder
 * function adds one part of the screen, ties its elements to the component's fields with bind, and
 * gives its buttons actions that call back into the component. The component is therefore created
 * first, and it has to live as long as the buttons, which hold a reference to it. Panels for the
 * states of the connection are laid over the finished page at the end.
 */
#include "scenes/lobby_scene.h"

#include "engine/world.h"
#include "localization/translation.h"
#include "menus/back.h"
#include "menus/buttons.h"
#include "online/lobby/lobby.h"
#include "scenes/waiting_sign.h"

namespace Tessavon {
namespace {

// The index is the mode number that goes to SetGameMod, so the order matters: mode 1 is captioned
// by "Set.second". The setup scene's mode page lists the same keys in the same order.
constexpr Array<const char*, onlineModeCount> modeKeys{"Set.base", "Set.second", "Set.both"};
constexpr float contentWidth = 1760;
constexpr float sideWidth = 700;
constexpr float stepperSize = 76;

/// Why the player is here, or why a room could not be entered.
constexpr ui::TextStyle noteStyle = theme::body.sized(32).colored(theme::bad).centred().wrapped();

// One button for each mode, in a grid with as many columns as there are modes, so that they stand
// in a single line.
void addModeButtons(ui::Element& sheet, Lobby& lobby) {
    ui::Element& buttons = sheet.child("Modes").grid(onlineModeCount, theme::gap);
    for (int mode = 0; mode < onlineModeCount; ++mode) {
        // The mode is captured by value, because the loop variable is gone by the time the button
        // is pressed.
        const auto choose = [&lobby, mode] { lobby.SetGameMod(mode); };
        choice(buttons, "Mode" + std::to_string(mode), choose).bind(lobby.modes[mode].button);
        // The bind in the line before has to come first: it fills the button field, through which
        // the caption's object is reached here.
        lobby.modes[mode].button->text->object().add<Translation>(modeKeys[mode]);
    }
}

// The list and the hint for an empty list are bound separately, so that one can give way to the
// other, while mode.window holds both and switches the whole mode at once.
void addRoomList(ui::Element& parent, Lobby::Mode& mode) {
    ui::Element& window = parent.child("Rooms").bind(mode.window);
    ui::scrollList(window.child("List"), 0).bind(mode.rooms.content);
    ui::Element& hint = window.child("Empty").inset(120, 0, 120, 60).bind(mode.rooms.emptyHint);
    hint.column(theme::gap, ui::Align::Centre);
    ui::icon(hint, "hut", 0, theme::muted.withAlpha(0.5F)).height(140);
    label(hint, "Lobby.NoTables", theme::note.sized(34).centred());
}

void addOpenTables(ui::Element& parent, Lobby& lobby) {
    ui::Element& sheet = ui::panel(parent, "OpenTables").grow().column(theme::gap).pad(theme::margin, 32);
    label(sheet, "Lobby.OpenTables", theme::heading);
    addModeButtons(sheet, lobby);
    // This element gets neither row nor column, so the lists of the modes are not set side by side
    // but share one area.
    ui::Element& lists = sheet.child("Lists").grow();
    for (Lobby::Mode& mode : lobby.modes)
        addRoomList(lists, mode);
    // Two lines, so that a reason and what to do next stay legible on a narrow screen.
    ui::text(sheet, {}, noteStyle).named("Failure").height(84).bind(lobby.failure);
}

// The name serves twice, as the name of the row and as the end of its translation key: "Players"
// is captioned by "Lobby.Players". Renaming a row therefore needs a new key in the translations
// too.
void addCounter(ui::Element& sheet, const std::string& name, const std::string& icon, Lobby::Counter& counter,
                ui::Action fewer, ui::Action more) {
    ui::Element& row = sheet.child(name).height(stepperSize).row(theme::gap);
    ui::icon(row, icon, theme::iconSize, theme::muted);
    label(row, "Lobby." + name).grow();
    // Both actions are taken by value and used once, so they can be moved into their buttons.
    iconButton(row, "Fewer", "minus", std::move(fewer)).size(stepperSize).bind(counter.fewer);
    ui::text(row, {}, theme::heading.centred()).named("Number").width(56).bind(counter.number);
    iconButton(row, "More", "plus", std::move(more)).size(stepperSize).bind(counter.more);
}

void addNewTable(ui::Element& side, Lobby& lobby) {
    ui::Element& sheet = ui::panel(side, "NewTable").grow().column(16).pad(theme::margin, 32);
    label(sheet, "Lobby.NewTable", theme::heading);
    addCounter(
        sheet, "Players", "people", lobby.players, [&lobby] { lobby.MinusPlayer(); },
        [&lobby] { lobby.PlusPlayer(); });
    addCounter(
        sheet, "Computers", "computer", lobby.bots, [&lobby] { lobby.MinusBot(); },
        [&lobby] { lobby.PlusBot(); });
    label(sheet, "Lobby.ComputersNote", theme::note.sized(26));
    ui::spacer(sheet);
    // This button and the next belong together: each shows one state, and its press passes the
    // value for the other one. "Visible" calls SetVisible(false), "Hidden" calls SetVisible(true).
    // They are bound to separate marks, so that the component can show the one that fits.
    textButton(
        sheet, "Visible", "Lobby.Visible", [&lobby] { lobby.SetVisible(false); }, theme::well, "eye")
        .height(84)
        .bind(lobby.visibleMark);
    textButton(
        sheet, "Hidden", "Lobby.Hidden", [&lobby] { lobby.SetVisible(true); }, theme::chosen, "lock")
        .height(84)
        .bind(lobby.hiddenMark);
    textButton(
        sheet, "Create", "Lobby.Create", [&lobby] { lobby.CreateRoom(); }, theme::primaryButton, "plus");
}

void addJoinByCode(ui::Element& side, Lobby& lobby) {
    ui::Element& sheet = ui::panel(side, "JoinByCode").column(16).pad(theme::margin, 32);
    label(sheet, "Lobby.JoinByCode", theme::heading);
    ui::Element& row = sheet.child("Row").height(theme::buttonHeight).row(theme::gap);
    // The field takes no more characters than roomNameLength, the limit shared with the online
    // code.
    textField(row, "Code", "Lobby.CodeExample", roomNameLength).grow().bind(lobby.SearchRoom);
    textButton(row, "Connect", "Lobby.Join", [&lobby] { lobby.SearchJoinRoom(); })
        .width(280)
        .bind(lobby.Connect);
}

void addStatePanels(ui::Element& canvas, Lobby& lobby) {
    // Panels are stored by the number of their state, so the order of Lobby::State decides which
    // slot of Loading a panel fills.
    const auto panelOf = [&lobby](Lobby::State state) -> auto& {
        return lobby.Loading[static_cast<int>(state)];
    };

    // The server's address is read once, while the scene is built, and put into the text of the
    // sign.
    const Dialog connecting = waitingSign(canvas, "Connecting", "Lobby.Connecting", {serverAddress().text()});
    label(connecting.sheet, "Lobby.ConnectingHint", theme::note.centred());
    // The panel dims the rest of the screen, so the note that the player came with stands on it.
    ui::text(connecting.sheet, {}, noteStyle).named("Note").bind(lobby.connectingNote);
    // Unlike the two panels below, this one is not hidden, so the scene opens with the sign for
    // connecting.
    connecting.root.bind(panelOf(Lobby::State::Connecting));

    waitingSign(canvas, "Joining", "Lobby.Joining").root.bind(panelOf(Lobby::State::Joining)).hidden();

    const Dialog refused = dialog(canvas, "NotAccepted", {}, 900);
    ui::icon(refused.sheet, "warning", 0, theme::bad).height(110);
    label(refused.sheet, "Lobby.NotAccepted", theme::paragraph.centred());
    refused.root.bind(panelOf(Lobby::State::NotAccepted)).hidden();
}

} // namespace

void buildLobbyScene() {
    // Everything below binds to fields of this component or captures a reference to it, so it
    // comes before the first element.
    auto& lobby = engine::world().objects.create("Lobby").add<Lobby>();
    const ScreenFrame frame = screenFrame("Screen", "Lobby.Title", Buttons::ButBack);
    addBackKey(frame.canvas);
    ui::Element& columns =
        frame.content.child("Columns").width(contentWidth).row(32, ui::Align::Start, ui::Align::Stretch);
    addOpenTables(columns, lobby);
    ui::Element& side = columns.child("Side").width(sideWidth).column(24);
    addNewTable(side, lobby);
    addJoinByCode(side, lobby);
    // The panels go onto the canvas itself, not into the content, so that they cover the whole
    // page. They have to be added before the header is moved to the canvas, or they would cover
    // the header as well.
    addStatePanels(frame.canvas, lobby);
    // The way back stays within reach while a panel covers the rest.
    frame.header.object().setParent(&frame.canvas.object());
}

} // namespace Tessavon
