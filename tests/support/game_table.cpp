/*
 * Sets up a table through the game's own state and plays whole moves on it by taps. The people,
 * the deck and the drawing order are put in place before the scene loads. From then on
 * `Base.Stages` tells where a move stands: lay and confirm the card, perhaps take a figure back,
 * perhaps set one, confirm, and wait for the next turn.
 */
#include "support/game_table.h"

#include "board/turn.h"
#include "engine/camera.h"
#include "flow/card_box.h"
#include "state/setting_player.h"
#include "state/settings.h"

#include <fmt/format.h>

#include <sstream>

namespace support {
namespace {

using namespace Tessavon;

constexpr double longestScoringSeconds = 600;

void seatPeople(const TableSetup& setup) {
    SettingPlayer.quantityPlayer = setup.players;
    SettingPlayer.comp = SharedArray<bool, seatCount>();
    SettingPlayer.randomgamerplayer = false;
    for (int seat = 0; seat < setup.players; ++seat) {
        SettingPlayer.iconPlayer[seat] = SettingPlayer.colorPlayer[seat] = seat;
        SettingPlayer.namePlayer[seat] = SettingPlayerState::NamePlayer(seat);
    }
    Base.gameMod = {};
    Base.gameMod[setup.mode] = true;
    for (const int addition : setup.additions)
        Base.gameAddition[addition] = true;
    for (const int option : setup.options)
        Base.options[option] = true;
    SettingPlayer.SavePlayer();
}

void replaceDeck(const TableSetup& setup) {
    // The number runs on from the general cards into the bonus cards, so each id is used once: two
    // of the first and one of the second give card-1, card-2 and card-3.
    std::string text = "start first | " + setup.start + "\n";
    int number = 0;
    for (const std::string& card : setup.general)
        text += fmt::format("general card-{} | {}\n", ++number, card);
    for (const std::string& card : setup.bonus)
        text += fmt::format("bonus card-{} | {}\n", ++number, card);
    cardBox().replace(
        parseCardSet(secondDeckAlone() ? CardSetId::Second : CardSetId::Base, "the test", text));
}

/// Swaps the drawn card for the first one that is left in its section of the deck.
void drawInOrder() {
    if (!Base.Game || Base.Stages != Stage::StartTurn || deckUsedUp()) return;
    Game& game = *Base.Game;
    // Names count through the general cards from "Card0" and through the bonus cards from
    // `totalCard`. The first name still in the deck wins: with Card0 and Card1 gone, the result is
    // Card2.
    int number = game.bonusCardDrawn() ? game.totalCard : 0;
    std::optional<int> index;
    while (!index)
        index = game.findInDeck("Card" + std::to_string(number++));
    // The hook can come by again in later frames of the same stage and must not draw a second
    // time.
    if (*index == Base.SelectCard) return;
    game.draw(*index);
    game.NewCardsTest();
}

/// In an order that does not depend on the pool.
List<Ref<FreeCell>> fittingCells() {
    List<Ref<FreeCell>> cells = FreeCell::all();
    std::erase_if(cells, [](const Ref<FreeCell>& cell) { return !cell->CheckComformity(); });
    // `random.pick` chooses from this list, so a seed repeats its game only if the order is fixed.
    std::ranges::sort(cells, {}, [](const Ref<FreeCell>& cell) { return cell->object().name(); });
    return cells;
}

// Takes the best of six random draws, repeats included, so a compact cell is likely but not
// certain. There must be a fitting cell, which `awaitTurn` sees to unless the game is over.
const FreeCell& snugCell(engine::Random& random) {
    const List<Ref<FreeCell>> cells = fittingCells();
    constexpr int draws = 6;
    std::vector<Ref<FreeCell>> sample;
    sample.reserve(draws);
    for (int draw = 0; draw < draws; ++draw)
        sample.push_back(random.pick(cells));
    return *std::ranges::min(sample, {}, [](const Ref<FreeCell>& cell) {
        return std::ranges::count(cell->trigs, AreaKind::None);
    });
}

} // namespace

GameTable::GameTable(const TableSetup& setup, DriverOptions options) : GameDriver(options) {
    Base.help = Settings.FirstStart = false;
    Settings.SaveSettings();
    seatPeople(setup);
    if (!setup.start.empty()) {
        replaceDeck(setup);
        engine::world().buttonPhase.add(drawInOrder);
    }
    open("Game");
    awaitTurn();
}

std::vector<std::string> GameTable::repairs() {
    std::vector<std::string> lines;
    std::istringstream text(Base.logs);
    for (std::string line; std::getline(text, line);)
        if (!line.empty() && !line.starts_with("Pause ")) lines.push_back(line);
    return lines;
}

Colliders& GameTable::area(int index, int piece) {
    return *game().SellectCard[index]->ConstantCollider[piece];
}

void GameTable::tapBoard(Vec2 point) {
    runUntil([] { return Base.EditCamera == CameraGesture::Idle; });
    Object& camera = Base.MainCamera->object();
    // The view centres on the cell while the tap goes to the point itself, which may lie off the
    // centre.
    camera.setPosition({cellOf(point), camera.position().z});
    runFrames();
    tapWorld(point);
}

void GameTable::viewWholeBoard() {
    const engine::Rect board = engine::Rect{{Base.Xmin, Base.Ymin}, {Base.Xmax, Base.Ymax}}.grown(2);
    Object& camera = Base.MainCamera->object();
    camera.setPosition({board.centre(), camera.position().z});
    // The size is half the height of the view. A board 20 wide and 10 high at a ratio `dH / dW` of
    // 9/16 needs a height of 11.25 for its width, so the size is 5.625.
    Base.MainCamera->size = std::max(board.size().x * Base.dH / Base.dW, board.size().y) / 2;
}

void GameTable::awaitStage(Stage stage) {
    runUntil([stage] { return Base.Stages == stage; }, 1);
}

void GameTable::tapAction(std::string_view button) {
    runUntil([button] { return shown(button) && element(button).position.y == 0; }, 1);
    tap(button);
}

void GameTable::drop(Vec2 cell, int rotation) {
    tapBoard(cell);
    const Ref<Card> card = game().Newcard;
    if (!card || Vec2(card->position()) != cell || !card->rot[rotation])
        throw std::runtime_error(fmt::format("{} cannot lie at {}, {} in rotation {}",
                                             game().drawnCard().face->id, cell.x, cell.y, rotation));
    for (int taps = 0; card->r != rotation; ++taps) {
        if (taps == rotationCount) throw std::runtime_error("The card does not turn");
        tapBoard(cell);
    }
}

void GameTable::dropAnywhere(engine::Random& random) {
    const FreeCell& cell = snugCell(random);
    int rotation = random.range(0, rotationCount);
    // Ends because a fitting cell allows some rotation. With four rotations of which only 1 is
    // allowed, a start at 2 goes on to 3, 0 and 1.
    while (!cell.rot[rotation])
        rotation = (rotation + 1) % rotationCount;
    drop(cell.position(), rotation);
}

void GameTable::confirmCard() {
    tapAction("ConfirmCard");
    awaitStage(game().Newcard->has(FeatureTag::Shaman) ? Stage::TakeBack : Stage::SetFigure);
}

void GameTable::tapSpot(int piece) {
    tapBoard(game().Newcard->ConstantCollider[piece]->posGamer->position());
    if (game().Newcard->nombergamer != piece)
        throw std::runtime_error(
            fmt::format("Piece {} of {} takes no figure", piece, game().drawnCard().face->id));
}

void GameTable::confirm() {
    tapAction(Base.Stages == Stage::TakeBack ? "ConfirmTakeBack" : "ConfirmFigure");
}

void GameTable::cancel() {
    tapAction(Base.Stages == Stage::TakeBack ? "CancelTakeBack" : "CancelFigure");
}

void GameTable::awaitTurn() {
    const auto canLay = [] {
        // The stage alone is not enough: someone else may be to move, or no free cell may fit yet.
        return Base.Stages == Stage::LayCard && localPersonToMove() && !fittingCells().empty();
    };
    runUntil([&] { return over() || canLay(); }, longestScoringSeconds);
    runFrames();
}

void GameTable::play(const Placement& move) {
    drop(move.cell, move.rotation);
    confirmCard();
    if (Base.Stages == Stage::TakeBack) {
        if (move.takeBack) tapBoard(*move.takeBack);
        confirm();
    }
    if (move.figure != Card::noFigure) tapSpot(move.figure);
    confirm();
    awaitTurn();
}

void GameTable::playAnyMove(engine::Random& random) {
    dropAnywhere(random);
    confirmCard();
    if (Base.Stages == Stage::TakeBack) {
        if (!game().remuveGamers.empty()) tapBoard(random.pick(game().remuveGamers)->position());
        confirm();
    }
    const Card& card = *game().Newcard;
    // Draws among all pieces and not just those that may take a figure, so some moves can go
    // without one.
    const int piece = random.range(0, card.selectgamer.count());
    if (card.selectgamer[piece]) tapSpot(piece);
    confirm();
    awaitTurn();
}

void GameTable::playToResults(engine::Random& random) {
    // `playAnyMove` returns at the next turn or at the results, so no move starts after the end.
    while (!over())
        playAnyMove(random);
}

} // namespace support
