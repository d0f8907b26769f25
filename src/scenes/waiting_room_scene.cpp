/*
 * Lays out the waiting room: a grid of seats, an editor for this player's name and look, and a bar
 * with the ready and start buttons. One LobbyNewGame component is created first, and each builder
 * then binds the elements it makes to that component's fields. Control later runs the other way,
 * when button presses call the component's methods. The component has to live as long as the
 * buttons, which capture it by reference.
 */
#include "scenes/waiting_room_scene.h"

#include "engine/world.h"
#include "menus/back.h"
#include "online/waiting_room/lobby_new_game.h"
#include "scenes/waiting_sign.h"

namespace Tessavon {
namespace {

constexpr float contentWidth = 1840;
// Of the 1840 wide column the picker takes 1172, so the growing name column gets less than 668
// after gaps and padding.
constexpr float lookPickerWidth = 1172;
constexpr int placesPerRow = 2;
constexpr float placeHeight = 108;

void addPlaces(ui::Element& parent, LobbyNewGame& room) {
    ui::Element& sheet = ui::panel(parent, "Places").grid(placesPerRow, 14).pad(24);
    for (int seat = 0; seat < seatCount; ++seat) {
        // Captures the seat by value, because the loop variable is gone by the time the callback
        // runs.
        const auto remove = [seat] { LobbyNewGame::RemuvePlayer(seat); };
        ui::Element& row = playerRow(sheet, "Seat" + std::to_string(seat), {.onDelete = remove});
        // Nobody edits another player's seat.
        row.height(placeHeight).bind(room.Player[seat]).get<ui::Button>().destroy();
    }
}

void addEditor(ui::Element& parent, LobbyNewGame& room) {
    ui::Element& sheet = ui::panel(parent, "Editor").row(theme::margin).pad(theme::margin, 24);
    ui::Element& name = sheet.child("Identity").grow().column(theme::gap);
    label(name, "NewOnline.You", theme::heading);
    textField(name, "NameEdit", "NewGame.Name", longestName).bind(room.NameEdit);
    lookPicker(sheet, LobbyNewGame::ButSelectedIcon, LobbyNewGame::ButSelectedColor)
        .width(lookPickerWidth)
        .bind(room.looks);
}

// Both main buttons get the same centred place and start hidden, so showing the two at once would
// stack them.
ui::Element& addMainButton(ui::Element& bar, std::string name, ui::Action action, const ui::Look& look) {
    return ui::button(bar, std::move(name), std::move(action), look)
        .at(anchor::centre)
        .size(620, theme::buttonHeight)
        .hidden();
}

void addReadyAndStart(ui::Element& parent, LobbyNewGame& room) {
    ui::Element& bar = ui::panel(parent, "Actions").height(144);
    ui::Element& ready = addMainButton(
        bar, "ReadyButton", [&room] { room.ButReady(); }, theme::confirmButton);
    // Button and caption are bound to separate fields, so the room can change the text without
    // touching the button.
    ui::text(ready.bind(room.Ready), {}, theme::buttonText).inset(12).bind(room.readyLabel);
    ui::Element& start = addMainButton(
        bar, "Start", [&room] { room.ToGame(); }, theme::primaryButton);
    label(start.bind(room.StartGame), "NewOnline.Start", theme::buttonText).inset(12).bind(room.StartGame1);
    ui::text(bar, {}, theme::note.sized(32))
        .named("Hint")
        .at(anchor::right, {-theme::margin, 0})
        .size(540, 110)
        .bind(room.SaveText);
}

} // namespace

void buildWaitingRoomScene() {
    auto& room = engine::world().objects.create("LobbyNewGame").add<LobbyNewGame>();
    const ScreenFrame frame = screenFrame("Screen", {}, LobbyNewGame::ExitGame);
    addBackKey(frame.canvas);
    ui::text(frame.header, {}, theme::title).named("NameRoom").width(1500).bind(room.NameRoom);
    ui::Element& column =
        frame.content.child("Column").width(contentWidth).column(theme::gap, ui::Align::Centre);
    addPlaces(column, room);
    addEditor(column, room);
    addReadyAndStart(column, room);
    // Built hidden; room.Loading is bound to the root, so spinner and text appear together.
    waitingSign(frame.canvas, "Loading", "NewOnline.Starting").root.bind(room.Loading).hidden();
}

} // namespace Tessavon
