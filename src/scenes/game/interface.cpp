#include "scenes/game/interface.h"

#include "engine/art.h"
#include "engine/world.h"
#include "flow/control_camera.h"
#include "flow/game.h"
#include "hud/but_anim_game.h"
#include "hud/dropped_card_game.h"
#include "hud/fading.h"
#include "hud/remaining_cards_game.h"
#include "hud/screen_fit.h"
#include "hud/turn_banner.h"
#include "menus/back.h"
#include "menus/buttons.h"
#include "scenes/game/help_windows.h"
#include "state/base.h"

namespace Tessavon {

namespace {

constexpr float edge = 24;
/// What the seat panels and the drawn card take of the reference screen at its sides.
constexpr float sideRoom = 500;
/// The middles of the cancel and the confirm buttons, which line up with the seat panels, and their side.
constexpr float actionsLeft = 150;
constexpr float actionsApart = 210;
constexpr float actionScale = 1.25F;
constexpr float actionSide = theme::buttonHeight * actionScale;
/// Between a caption over the cancel button and the edge of the screen or the confirm button.
constexpr float captionMargin = 16;
static_assert(actionsLeft - undoCaptionWidth / 2 >= captionMargin);
static_assert(actionsLeft + undoCaptionWidth / 2 + captionMargin <=
              actionsLeft + actionsApart - actionSide / 2);
static_assert(actionsLeft + actionsApart + actionSide / 2 <= seatColumnWidth);
/// Between the board's cells and the interface at its sides.
constexpr float boardGap = 16;

void addBanner(ui::Element& middle, InterfaceParts& parts) {
    auto& turn = middle.object().add<Turn>();
    auto& plate = ui::plate(middle, "Turn", theme::banner).at(anchor::top).height(76).row().pad(36, 0);
    plate.bind(turn.plate).hidden();
    parts.overBoard.emplace_back(plate);
    ui::text(plate, {}, theme::body.sized(40).bold().centred()).bind(turn.text);
    turn.text->markup = true;
}

void addHints(ui::Element& middle, Game& game) {
    const auto style = theme::paragraph.sized(40).bold().centred().outlined();
    auto& shaman = label(middle, "Hud.TakeBack", style).span(anchor::bottomLeft, anchor::bottomRight);
    auto& hint = shaman.inset(0, -160, 0, edge).with<AnimShamanStages>().get<ui::Text>();
    hint.color.a = 0;
    hint.balanced = true;

    auto& pick = ui::plate(middle, "PickPlayer", theme::banner).at(anchor::top).row().pad(36, 12).hidden();
    auto& fading = pick.object().add<AnimSelectPlayer>();
    pick.bind(fading.image).bind(game.TextSelectPlayer);
    label(pick, "Hud.PickPlayer", theme::body.bold().centred()).bind(fading.text);
}

void addDrawnCard(ui::Element& deck) {
    constexpr ui::Look rim{Color::hex(0, 0.3F), Color::hex(0, 0.3F), Color::white(), 18, 10};
    constexpr float side = DroppedCardGame::cardWidth;
    auto& frame = ui::plate(deck, "DrawnCard", rim).size(side + 2 * rim.borderWidth);
    auto& preview = frame.object().add<DroppedCardGame>();
    frame.bind(preview.Outlines);
    ui::image(frame, engine::art("card_back"), Color::grey(0.7F)).at(anchor::centre).size(side - 6);
    preview.spritecards = addCardSlots(frame.child("Card").bind(preview.SpriteCard).hidden());
}

void addCounters(ui::Element& deck) {
    auto& row = deck.child("CardsLeft").height(56).row(10, ui::Align::Centre);
    auto& counters = row.object().add<RemainingCardsGame>();
    const auto style = theme::body.sized(38).bold();
    ui::icon(row, "cards");
    ui::text(row, {}, style).width(76).bind(counters.TextTotalCards[0]);
    ui::icon(row, "bonus_card", theme::iconSize, theme::gold);
    ui::text(row, {}, style.colored(theme::gold)).width(52).bind(counters.TextTotalCards[1]);
}

void addDeck(ui::Element& canvas, InterfaceParts& parts) {
    auto& deck = ui::panel(canvas, "Deck").at(anchor::bottomRight, {-edge, edge}).column(8).pad(16);
    // Online the table's name heads it, away from the turn's buttons and within the band kept clear.
    if (Base.online) {
        const auto style = theme::body.sized(30).bold().centred();
        ui::text(deck, {}, style).named("NomberRoom").size(DroppedCardGame::cardWidth, 40);
    }
    addCounters(deck.bind(parts.deck));
    addDrawnCard(deck);
}

void addActionButtons(ui::Element& canvas, InterfaceParts& parts) {
    auto& bar = canvas.child("Actions");
    auto& slider = bar.object().add<ButAnimGame>();
    const auto add = [&](ButAnimGame::Action action, const char* name, bool confirms, void (*handler)()) {
        // Below the seat panels they hide no cell of the board's middle. Confirming keeps its place from
        // step to step, so that the pointer need not move.
        const Vec2 at{confirms ? actionsLeft + actionsApart : actionsLeft, edge};
        auto& place = bar.child("Place").at(anchor::bottomLeft, at).size(1);
        place.object().setLocalScale({actionScale, actionScale, 1});
        ui::Look look = confirms ? theme::confirmButton : theme::dangerButton;
        // They lie on the board, which is as green and as busy as they are.
        look.border = theme::cream;
        look.borderWidth = 5;
        look.shadow = 20;
        auto& button = iconButton(place, name, confirms ? "confirm" : "undo", handler, look);
        button.at(anchor::bottom).bind(slider.ButSellect[action]).hidden();
    };
    add(ButAnimGame::ConfirmCard, "ConfirmCard", true, Buttons::SelectCard);
    add(ButAnimGame::ConfirmFigure, "ConfirmFigure", true, Buttons::SelectGamer);
    add(ButAnimGame::CancelFigure, "CancelFigure", false, Buttons::NoSelectGamer);
    add(ButAnimGame::ConfirmTakeBack, "ConfirmTakeBack", true, Buttons::SelectGamer);
    add(ButAnimGame::CancelTakeBack, "CancelTakeBack", false, Buttons::NoSelectGamer);
    parts.confirmCard = slider.ButSellect[ButAnimGame::ConfirmCard];
    parts.confirmFigure = slider.ButSellect[ButAnimGame::ConfirmFigure];
    parts.cancelFigure = slider.ButSellect[ButAnimGame::CancelFigure];
}

// The seat panels with the turn's buttons below them take the left edge from top to bottom; the corner
// buttons, a rule window and the deck take the right. The board is looked at in the band between, which
// is as wide on both sides, so that a board in the middle of the screen is in the middle of the band too.
// The turn banner and a hint's message narrow the band from above while they are shown.
void keepBoardClear(ui::Element& canvas, const InterfaceParts& parts) {
    const float side = std::max(seatColumnWidth, ruleColumnWidth()) + boardGap;
    auto& camera = *engine::world().objects.findComponent<ControlCamera>();
    camera.keepClearOf(canvas.get<ui::Canvas>(), {.left = side, .right = side});
    for (const Ref<ui::Element>& element : parts.overBoard)
        camera.alsoClearOf(*element);
}

void addCornerButtonsAndHelp(ui::Element& canvas, Game& game, InterfaceParts& parts) {
    auto& corner = canvas.child("Corner").at(anchor::topRight, {-edge, -edge}).row(theme::gap);
    parts.corner = corner;
    HelpGame& hints = addHelpHints(canvas, parts);
    iconButton(corner, "Pause", "pause", Buttons::ButPause).bind(parts.pause);
    addTutorial(canvas, parts, game, hints);
    addBackKey(canvas);
}

} // namespace

void buildGameInterface(Game& game) {
    auto& canvas = ui::canvas("Interface");
    auto& overlays = ui::canvas("Overlays", 1);
    InterfaceParts parts;
    addPausePanel(overlays, game, parts);
    addResultsPanel(overlays, game);

    auto& middle = canvas.child("Middle").inset(sideRoom, edge, sideRoom, 0).with<ScalerPos>();
    addBanner(middle, parts);
    addHints(middle, game);
    addSeatPanels(canvas, game);
    addDeck(canvas, parts);
    addActionButtons(canvas, parts);
    addCornerButtonsAndHelp(canvas, game, parts);
    keepBoardClear(canvas, parts);
}

} // namespace Tessavon
