// The whole game without a window, as one device of an online test. Its time passes only as ordered.

#include "board/turn.h"
#include "flow/card_box.h"
#include "flow/game.h"
#include "platform/paths.h"
#include "protocol.h"
#include "services/multiplayer.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "support/game_driver.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <iostream>

namespace support::device {
namespace {

using namespace Tessavon;

struct Options {
    std::string folder; ///< Holds the data folder, which outlives the process.
    std::string playerId;
    std::uint16_t port = 0;
    std::uint64_t seed = 0;
    std::string cards; ///< In place of the base set, if any.
    /// The server keeps the wall clock, not the test's: the device answers the line between orders.
    bool keepHeard = false;
};

/// The seconds that the clock of the seat to move shows, if it is shown.
std::optional<int> shownClock() {
    const std::string timer = fmt::format("Timer{}", Base.gamerplay);
    if (!Base.online || !GameDriver::shown(timer)) return std::nullopt;
    return std::stoi(GameDriver::textOf(timer).substr(2));
}

/// Takes one step of a move in each frame, at random.
class Person {
public:
    explicit Person(std::uint64_t seed) : random_(seed) {}

    /// Tells whether the person ended a move.
    bool act(Habit habit, const Move& unlike) {
        if (habit == Habit::Forges && Base.Game) forgeMove(*Base.Game);
        if (habit == Habit::Idles || !Base.Game || !localPersonToMove() || !Base.message[drawnCardItem])
            return false;
        if (habit == Habit::Ponders && shownClock().value_or(0) > ponderedClock) return false;
        Game& game = *Base.Game;
        if (Base.Stages == Stage::LayCard) {
            game.Newcard ? game.SelectCard() : placeCard(game, unlike);
            return false;
        }
        if (habit == Habit::Hesitates) return false;
        if (Base.Stages == Stage::TakeBack && !game.remuveGamers.empty())
            game.setGamer(random_.pick(game.remuveGamers)->position());
        if (Base.Stages == Stage::SetFigure)
            if (const Ref<Gamer> offer = chooseFigure(*game.Newcard, unlike))
                game.Newcard->setGamer(offer->position());
        game.SelectGamer();
        return Base.Stages == Stage::RecordMove;
    }

private:
    static constexpr int drawnCardItem = 6;
    static constexpr int ponderedClock = 49;

    /// As soon as another seat's drawn card is known here, makes a move with it where it fits, without a
    /// figure, and takes it into the own list, so that the stream sends it as this device's.
    void forgeMove(Game& game) {
        const int index = game.setCards.count();
        const bool othersTurn =
            Base.online && Base.Stages == Stage::LayCard && !Base.playerThis[Base.gamerplay];
        if (!othersTurn || !Base.message[drawnCardItem] || game.load || index == forgedAt_ ||
            game.nextMoveIndex() != index || Base.countCard != index)
            return;
        for (const Ref<FreeCell>& cell : FreeCell::all()) {
            if (!cell->CheckComformity()) continue;
            const auto rotation = std::ranges::find(cell->rot, true);
            if (rotation == cell->rot.end()) continue;
            forgedAt_ = index;
            game.receiveMove({.cardsName = game.drawnCard().name,
                              .cardsNomber = Base.SelectCard,
                              .positionX = cell->position().x,
                              .positionY = cell->position().y,
                              .rotationZ = static_cast<int>(rotation - cell->rot.begin())});
            return;
        }
    }

    static bool liesAs(const Card& card, const Move& move) {
        return move.known && card.position().x == move.x && card.position().y == move.y &&
               card.r == move.rotation;
    }

    void placeCard(Game& game, const Move& unlike) {
        List<Ref<FreeCell>> cells = FreeCell::all();
        std::erase_if(cells, [](const Ref<FreeCell>& cell) { return !cell->CheckComformity(); });
        if (cells.empty()) return;
        const auto elsewhere = [&](const Ref<FreeCell>& cell) {
            return cell->position().x != unlike.x || cell->position().y != unlike.y;
        };
        if (unlike.known && std::ranges::any_of(cells, elsewhere))
            std::erase_if(cells, std::not_fn(elsewhere));
        FreeCell& cell = *random_.pick(cells);
        cell.NewFreeCell();
        game.NewCard(cell.position().x, cell.position().y, cell.rot, cell);
        for (int turns = random_.range(0, rotationCount); turns > 0; --turns)
            game.Newcard->Rot();
        for (int turns = 1; turns < rotationCount && liesAs(*game.Newcard, unlike); ++turns)
            game.Newcard->Rot();
    }

    /// A figure set on the same area as in `unlike`, or none as there, would repeat that move.
    Ref<Gamer> chooseFigure(const Card& card, const Move& unlike) {
        if (!liesAs(card, unlike)) return random_.pick(card.selectgamer);
        if (unlike.figure != SetCard::noFigure) return {};
        const auto offered = std::ranges::find_if(
            card.selectgamer, [](const Ref<Gamer>& offer) { return static_cast<bool>(offer); });
        return offered == card.selectgamer.end() ? Ref<Gamer>() : *offered;
    }

    engine::Random random_;
    int forgedAt_ = -1; ///< The index of the last forged move.
};

std::string outcomeOf(const Game& game) {
    std::string text = fmt::format("names {}\nicons {}\ncolours {}\n", SettingPlayer.namePlayer,
                                   SettingPlayer.iconPlayer, SettingPlayer.colorPlayer);
    for (const SetCard& move : game.setCards)
        text += fmt::format("{} figure {} take-back {}\n", move.cardsName, move.gamerNomber, move.typeBonus);
    for (const Ref<Card>& card : game.SellectCard)
        text += fmt::format("{} at {} turned {}\n", card->object().name(),
                            positionText(card->position() + 0.0F), card->r);
    return text + fmt::format("scores {}\nby kind {}\nhunters {}\nhuts {}\n", Base.Score, Base.partScore,
                              Base.FreeGamer, Base.FreeHut);
}

void describeGame(const Game& game, Status& status) {
    status.seat = Base.playerNomber;
    status.mover = Base.gamerplay;
    status.moves = game.setCards.count();
    if (!game.setCards.empty()) {
        const SetCard& last = game.setCards.back();
        status.lastMove = {true, last.positionX, last.positionY, last.rotationZ, last.gamerNomber};
    }
    status.mayMove = Base.Stages == Stage::LayCard && localPersonToMove();
    status.cardOnTable = Base.Stages == Stage::SetFigure || Base.Stages == Stage::TakeBack;
    status.finished = Base.Stages == Stage::Results;
    for (const SetCard& move : game.setCards) {
        status.discards += move.isDiscard() ? 1 : 0;
        status.takeBacks += move.typeBonus == SetCard::takeBack ? 1 : 0;
    }
    if (status.finished) status.outcome = outcomeOf(game);
    // A timer reads "0:ss".
    const std::string timer = fmt::format("Timer{}", Base.gamerplay);
    if (Base.online && GameDriver::shown(timer))
        status.clock = std::stoi(GameDriver::textOf(timer).substr(2));
}

class Device {
public:
    explicit Device(const Options& options)
        : driver_({.seed = options.seed, .framesPerSecond = 1 / frameSeconds}), person_(options.seed) {
        platform::setDataFolder(platform::Path(options.folder) / options.playerId);
        platform::Configuration configuration = platform::configuration();
        configuration.server = {"127.0.0.1", options.port};
        platform::setConfiguration(configuration);
        if (!options.cards.empty())
            cardBox().replace(parseCardSet(CardSetId::Base, "--cards", options.cards));
        driver_.openMenu();
        Settings.idPlayer = options.playerId;
        Settings.SaveVersion();
    }

    Status carryOut(const Order& order) {
        const auto start = std::chrono::steady_clock::now();
        if (!order.tap.empty()) driver_.tap(order.tap);
        if (!order.type.empty()) driver_.type(order.type);
        const bool committed = person_.act(order.habit, order.unlike);
        driver_.application().runFrame(order.seconds);
        status_.committed = committed ? 1 : 0;

        const net::Client& client = onlineClient();
        status_.scene = GameDriver::scene();
        status_.room = client.room() ? client.room()->name : "";
        for (const char* note : {"Note", "Failure"})
            if (GameDriver::shown(note)) status_.note = GameDriver::textOf(note);
        status_.connected = client.connected();
        status_.master = client.isMaster();
        if (Base.Game) describeGame(*Base.Game, status_);
        status_.busySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return std::exchange(status_, {});
    }

    /// While the test takes its time over the next order, the server keeps hearing from the device, as from
    /// a game that is busy with a long frame. The game's own time stands still meanwhile.
    static void keepHeard() { onlineClient().keepHeard(); }

private:
    void note(platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Info) return;
        (level == platform::LogLevel::Warning ? status_.warnings : status_.errors).emplace_back(line);
    }

    Status status_;
    GameDriver driver_;
    platform::LogRedirect log_{[this](auto level, auto line) { note(level, line); }};
    Person person_;
};

/// The orders, one a line on the standard input.
class Orders {
public:
    /// Waits for the next order, calling `meanwhile` every so often if there is one; empty once the input
    /// has ended.
    std::optional<std::string> next(const std::function<void()>& meanwhile) {
        while (unread_.find('\n') == std::string::npos) {
            pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
            const int ready = poll(&input, 1, meanwhile ? heardEveryMilliseconds : -1);
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) {
                meanwhile();
                continue;
            }
            std::array<char, 4096> chunk{};
            const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return std::nullopt;
            unread_.append(chunk.data(), count);
        }
        std::string line = unread_.substr(0, unread_.find('\n'));
        unread_.erase(0, line.size() + 1);
        return line;
    }

private:
    /// Well within the server's patience with a silent line, and the library's with unanswered messages.
    static constexpr int heardEveryMilliseconds = 100;

    std::string unread_;
};

void serve(const Options& options) {
    // A device that is killed must leave nothing outside the test's folder.
    setenv("TMPDIR", options.folder.c_str(), 1);
    Device device(options);
    Orders orders;
    // In lockstep with a room service in the test, the device is heard only in its frames, as a test that
    // freezes it expects.
    const std::function<void()> meanwhile = options.keepHeard ? &Device::keepHeard : std::function<void()>();
    while (const std::optional<std::string> line = orders.next(meanwhile))
        std::cout << nlohmann::json(device.carryOut(nlohmann::json::parse(*line))) << std::endl;
}

} // namespace
} // namespace support::device

int main(int argc, char** argv) try {
    support::device::Options options;
    CLI::App parser("One device of the tests of online play.");
    parser.add_option("--folder", options.folder)->required();
    parser.add_option("--player", options.playerId)->required();
    parser.add_option("--port", options.port)->required();
    parser.add_option("--seed", options.seed)->required();
    parser.add_option("--cards", options.cards);
    parser.add_flag("--keep-heard", options.keepHeard);
    CLI11_PARSE(parser, argc, argv);
    support::device::serve(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "The device failed: " << error.what() << '\n';
    return 1;
}
