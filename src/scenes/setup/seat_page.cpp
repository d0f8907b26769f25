/*
 * Builds the second page of a new game: the seats on the left, and on the right the start button
 * with what belongs to it. Each row of the list is bound to the entry of NewGame::Player whose
 * index its three actions pass on. The seat editor is added last, on the canvas.
 */
#include "engine/art.h"
#include "menus/buttons.h"
#include "menus/catalogue/view_cards.h"
#include "menus/setup/new_game.h"
#include "scenes/setup/setup_scene.h"

namespace Tessavon {
namespace {

constexpr float panelHeight = 850;
/// Two lines of the hint under the start button.
constexpr float hintHeight = 84;

void addSeats(ui::Element& parent, NewGame& newGame) {
    ui::Element& sheet = ui::panel(parent, "Seats").size(1080, panelHeight).column(14).pad(theme::margin);
    for (int seat = 0; seat < seatCount; ++seat) {
        playerRow(sheet, "Seat" + std::to_string(seat),
                  {.onPress = [seat] { Buttons::ButPlayer(seat); },
                   .onDelete = [seat] { Buttons::ButDeletePlayer(seat); },
                   .onFirst = [seat] { Buttons::ButSelectedGamerPlay(seat); }})
            .bind(newGame.Player[seat]);
    }
}

void addStart(ui::Element& parent, NewGame& newGame) {
    ui::Element& sheet =
        ui::panel(parent, "Launch").size(680, panelHeight).column(theme::gap).pad(theme::margin);
    ui::image(sheet, engine::art("emblem", {400, 260})).grow();
    toggleRow(sheet, "RandomFirst", "dice", "NewGame.RandomFirst", "NewGame.RandomFirst.Note",
              Buttons::ButSelectedRandomPlay)
        .bind(newGame.IconGamerPlay);
    const auto openCatalogue = [&newGame] {
        // The catalogue is shared with the eye buttons of the mode page, which narrow it to a few
        // sets. All sets are therefore put back before it opens.
        newGame.catalogue->showAllSets();
        newGame.OpenCanvasViewCards(ViewCards::StartTab);
    };
    textButton(sheet, "Cards", "NewGame.Cards", openCatalogue, theme::button, "cards");

    ui::Element& start =
        textButton(sheet, "Start", "NewGame.Start", Buttons::ButStartGame, theme::primaryButton, "play");
    // NewGame needs the button and its caption separately. The caption is found by its name, so
    // this relies on textButton calling that child "Text".
    newGame.StartGame1 =
        start.height(116).bind(newGame.StartGame).object().findChild("Text")->get<ui::Text>();
    // Its room stays while it is hidden, so that the buttons above it never move.
    ui::text(sheet.child("ObstacleRoom").height(hintHeight), {}, theme::note.centred().colored(theme::bad))
        .named("Obstacle")
        .hidden()
        .bind(newGame.SaveText);
}

} // namespace

ui::Element& addSeatPage(NewGame& newGame) {
    // Back leads to NewGame here, and not to Buttons::ButBack as on the mode page, because this
    // step stays within the scene.
    const ScreenFrame frame =
        screenFrame("SeatPage", "NewGame.Players", [&newGame] { newGame.BackNewGame(); });
    frame.content.row(theme::margin, ui::Align::Centre);
    addSeats(frame.content, newGame);
    addStart(frame.content, newGame);
    // The content is a row, in which the dialog would become a third column; on the canvas it can
    // cover the page.
    addSeatEditor(frame.canvas, newGame);
    return frame.canvas;
}

} // namespace Tessavon
