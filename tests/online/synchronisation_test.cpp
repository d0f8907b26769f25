#include "board/turn.h"
#include "flow/card_box.h"
#include "flow/game.h"
#include "online/game/game_dezevu.h"
#include "online/game/player_online.h"
#include "online/room_event.h"
#include "services/multiplayer.h"
#include "state/setting_player.h"
#include "support/local_server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using net::Values;
using support::GameDriver;
using support::LocalServer;
using support::Peer;
using testing::ElementsAre;

constexpr int meadowCount = 24;

/// Meadows fit anywhere. They are followed by "Card24" with a forest, "Card25", which is all forest, and the
/// bonus card "Card26".
CardSet testDeck() {
    std::string cards = "start first | field 0 1 2 3\n";
    for (int copy = 0; copy < meadowCount; ++copy)
        cards += fmt::format("general meadow-{} | field 0 1 2 3\n", copy);
    cards += "general edge | forest 0 | field 1 2 3\ngeneral woods | forest 0 1 2 3\nbonus extra | field 0 1 "
             "2 3\n";
    static const CardSet deck = parseCardSet(CardSetId::Base, "the test", cards);
    return deck;
}

/// The move with that index in a row of meadows to the right of the start card.
SetCard meadow(int index) {
    return {.cardsName = fmt::format("Card{}", index), .cardsNomber = index, .positionX = index + 1.0F};
}

/// The game has the third seat in a room whose other players the test steers; Ann is the master.
struct Synchronisation : testing::Test {
    static LocalServer& openLobby(support::GameDriver& game) {
        cardBox().replace(testDeck());
        game.openMenu();
        return LocalServer::openLobby(game);
    }

    Synchronisation() {
        game.tap("Join 11111111");
        ann.announceScene("Game");
        server.settle();
    }

    /// `vacant` marks the empty places.
    static void sendSetUp(Peer& from, int firstSeat, const std::string& vacant = "-") {
        const Values payloads[] = {{"Ann", "Bob", "Me", "-", "-", "-"},
                                   {0, 1, 99, noIcon, noIcon, noIcon},
                                   {0, -1, 2, noColor, noColor, noColor},
                                   {"Ann", "Bob", onlineClient().nickName(), vacant, vacant, vacant}};
        from.raiseEvent(1, firstSeat, net::Receivers::Others);
        for (int code = 2; code <= 5; ++code)
            from.raiseEvent(code, payloads[code - 2], net::Receivers::Others);
    }

    /// Starts a game that has no moves yet, with the drawn card "Card0".
    void start(int firstSeat, const std::string& vacant = "-") {
        sendSetUp(ann, firstSeat, vacant);
        offer(ann, -1, -1, {});
        offer(bob, -1, -1, {});
        server.settle();
        sendCard(ann, 0);
    }

    static void offer(Peer& from, int last, int index, const SetCard& move) {
        from.stream("PlayerOnline", MoveUpdate{from.nickName(), last, index, move}.values());
    }

    void play(Peer& from, int index, const SetCard& move) {
        offer(from, index, index, move);
        server.settle();
    }

    void sendCard(Peer& from, const net::Value& index) {
        from.raiseEvent(6, index, net::Receivers::Others);
        server.settle();
    }

    /// The indexes of the records that the game sends next, from the start of a pass at `first`.
    std::vector<int> nextIndexes(int first, int count) {
        server.settle();
        ann.updates.clear();
        game.runSeconds(4);
        std::vector<int> indexes;
        indexes.reserve(ann.updates.size());
        for (const Values& update : ann.updates)
            indexes.push_back(MoveUpdate::read(update)->nomberCard);
        indexes.erase(indexes.begin(), std::ranges::find(indexes, first));
        indexes.resize(count);
        return indexes;
    }

    static List<SetCard>& moves() { return Base.Game->setCards; }

    /// Runs until the condition holds, and tells how many seconds that took.
    double secondsUntil(const std::function<bool()>& condition) {
        const double start = engine::world().clock.realTime();
        game.runUntil(condition, 120);
        return engine::world().clock.realTime() - start;
    }

    /// Makes the game the master: Ann and Bob leave, and Bob comes back.
    Peer& takeTheChair() {
        ann.leaveRoom();
        bob.leaveRoom();
        server.settle();
        Peer& back = server.join("Bob", "11111111");
        EXPECT_TRUE(onlineClient().isMaster());
        return back;
    }

    /// The person here lets the computer make their move.
    void leaveTurnToComputer() {
        game.runUntil([] { return localPersonToMove() && holds(RoomEvent::DrawnCard); });
        SettingPlayer.comp[Base.gamerplay] = true;
        Base.Stages = Stage::StartTurn;
    }

    support::GameDriver game{{.framesPerSecond = 20}};
    LocalServer& server = openLobby(game);
    Peer& ann = server.host("Ann", "11111111", {.maxPlayers = 3});
    Peer& bob = server.join("Bob", "11111111");
};

TEST_F(Synchronisation, TakesOnlyASoundSetUpAndOnlyFromTheMaster) {
    sendSetUp(bob, 1);
    const std::pair<int, net::Value> unsound[] = {
        {1, -1},           {1, 3}, {1, "0"}, {2, Values(5, "a")}, {3, Values(6, "a")}, {4, 0},
        {5, Values(6, 1)}, {99, 0}};
    for (const auto& [code, payload] : unsound)
        ann.raiseEvent(code, payload, net::Receivers::Others);
    server.settle();
    EXPECT_EQ(Base.message, decltype(Base.message){});
    EXPECT_TRUE(game.shown("LoadingMessage"));
    EXPECT_EQ(ann.events.back().code, 0);

    start(1);
    EXPECT_FALSE(game.shown("LoadingMessage"));
    EXPECT_EQ(Base.gamerplay, 1);
    EXPECT_EQ(Base.playerNomber, 2);
    EXPECT_EQ(SettingPlayer.iconPlayer[2], noIcon);
    EXPECT_EQ(SettingPlayer.colorPlayer[1], noColor);
    EXPECT_TRUE(game.shown("Timer1"));
    EXPECT_FALSE(game.shown("Timer0"));
}

TEST_F(Synchronisation, IsNotInStepBeforeItHasHeardTheMaster) {
    sendSetUp(ann, 2);
    offer(bob, -1, -1, {});
    server.settle();
    EXPECT_FALSE(localPersonToMove());
    EXPECT_EQ(bob.updates.back(), (Values{onlineClient().nickName(), -1, -1, "", 0, 0, 0, 0, -1, -1, 0, 0}));
    offer(ann, -1, -1, {});
    server.settle();
    EXPECT_TRUE(localPersonToMove());
}

TEST_F(Synchronisation, TakesNoOtherListForAllThereIsBeforeItHasHeardTheMaster) {
    // Bob's device is heard first, as when the master's updates are longer on their way.
    sendSetUp(ann, 0);
    offer(bob, 2, 0, meadow(0));
    server.settle();
    game.runSeconds(0.5);
    EXPECT_FALSE(inStep());
    for (int index = 0; index < 3; ++index) {
        offer(ann, 2, index, meadow(index));
        server.settle();
    }
    game.runSeconds(1);
    ASSERT_EQ(moves().count(), 3);
    // Ann's turn began on the other devices before this one was in step, so it cannot tell what is left of
    // it.
    EXPECT_FALSE(game.shown("Timer0"));
}

TEST_F(Synchronisation, TakesTheDrawnCardFromTheMoverOrTheMaster) {
    start(0);
    sendCard(bob, 5);
    for (const net::Value& unsound : Values{-1, 26, 27, "5"})
        sendCard(ann, unsound);
    EXPECT_EQ(Base.SelectCard, 0);

    play(ann, 0, meadow(0));
    sendCard(bob, 5);
    EXPECT_EQ(Base.SelectCard, 5);

    EXPECT_EQ(game.device().vibrations, 0);
    play(bob, 1, meadow(1));
    EXPECT_EQ(game.device().vibrations, 2);
    const int own = Base.SelectCard;
    sendCard(ann, own + 1);
    EXPECT_EQ(Base.SelectCard, own);
    EXPECT_EQ(bob.events.back().payload, net::Value(own));
}

TEST_F(Synchronisation, AppendsOnlyTheNextRecordOfAnUnusedCardOnceTheFirstSeatIsKnown) {
    play(ann, 0, meadow(0));
    EXPECT_TRUE(moves().empty());
    EXPECT_EQ(Base.countCard, 1);
    sendSetUp(ann, 0);
    server.settle();

    play(bob, 2, meadow(2));
    EXPECT_TRUE(game.shown("LoadingMessage"));
    play(bob, 1, meadow(0));
    EXPECT_GT(game.log.take("reiteration Card0"), 0);
    for (const Values& unsound :
         {MoveUpdate{"Ann", 9, 1, meadow(1)}.values(), MoveUpdate{"Bob", 0, 1, meadow(1)}.values(),
          MoveUpdate{"Bob", INT32_MAX, 1, meadow(1)}.values(), Values(12, 1)}) {
        bob.stream("PlayerOnline", unsound);
        server.settle();
    }
    EXPECT_THAT(moves(), ElementsAre(meadow(0)));
    // Bob no longer claims the third record, so nobody waits for it.
    EXPECT_EQ(Base.countCard, 2);

    bob.leaveRoom();
    server.settle();
    EXPECT_EQ(Base.countCard, 1);
}

// However far behind Bob stays, Ann is sent the last record in every other pass.
TEST_F(Synchronisation, SendsInPassesFromEachOtherDeviceInTurn) {
    start(0);
    for (int index = 0; index < 15; ++index)
        play(ann, index, meadow(index));
    EXPECT_THAT(nextIndexes(0, 12), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 0));
    play(bob, 2, meadow(2));
    EXPECT_THAT(nextIndexes(2, 13), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 2));
    play(bob, 12, meadow(12));
    EXPECT_THAT(nextIndexes(12, 5), ElementsAre(12, 13, 14, 14, 12));
}

TEST_F(Synchronisation, LogsAnIllegalRecordAndGoesOnWithALegalOne) {
    start(0);
    SetCard first = meadow(0);
    first.gamerNomber = 0;
    play(ann, 0, first);
    const std::pair<SetCard, const char*> cases[] = {
        {{.cardsName = "Card99", .cardsNomber = 1, .positionX = 2}, "cannot be drawn"},
        {{.cardsName = "Card26", .cardsNomber = 26, .positionX = 2}, "cannot be drawn"},
        {{.cardsName = "Card1", .positionX = 1}, "no free cell"},
        {{.cardsName = "Card1", .positionX = 2.25F}, "no free cell"},
        {{.cardsName = "Card1", .positionX = 3e38F}, "no free cell"},
        {{.cardsName = "Card24", .positionX = 2, .rotationZ = 1}, "does not fit"},
        {{.cardsName = "Card1", .positionX = 2, .rotationZ = -1}, "does not fit"},
        {{.cardsName = "Card1", .gamerNomber = SetCard::discarded}, "discarded card fits"},
        {{.cardsName = "Card1", .positionX = 2, .gamerNomber = 0}, "no figure can be set"},
        {{.cardsName = "Card1", .positionX = 2, .gamerNomber = 77}, "no figure can be set"},
        {{.cardsName = "Card1", .positionX = 2, .typeBonus = SetCard::takeBack, .parX = 1}, "taken back"},
    };
    for (const auto& [move, fault] : cases) {
        play(bob, 1, move);
        EXPECT_EQ(game.log.take(fault), 1) << fault;
        EXPECT_THAT(moves(), ElementsAre(first)) << fault;
        EXPECT_TRUE(inStep()) << fault;
    }
    play(ann, 1, meadow(1));
    EXPECT_EQ(Base.Game->SellectCard.count(), 3);
    EXPECT_EQ(Base.FreeGamer[1], Base.FreeGamerMax);
    EXPECT_TRUE(localPersonToMove());
}

TEST_F(Synchronisation, DiscardsNothingWhileAKnownRecordIsMissing) {
    start(2);
    play(ann, 1, meadow(1));
    Base.Game->draw(meadowCount + 1);
    Base.Game->destroycardnofreecell = true;
    server.settle();
    EXPECT_TRUE(moves().empty());
    play(ann, 0, meadow(0));
    EXPECT_FALSE(Base.Game->destroycardnofreecell);
}

TEST_F(Synchronisation, GivesARejoinerHalfAMinuteForTheirTurn) {
    sendSetUp(ann, 1);
    for (int index = 0; index < 4; ++index) {
        offer(ann, 3, index, meadow(index));
        server.settle();
    }
    sendCard(ann, Base.SelectCard == 9 ? 8 : 9);
    EXPECT_EQ(game.textOf("Timer2"), "0:29");
    game.runSeconds(30);
    EXPECT_EQ(game.scene(), "Menu");
    EXPECT_EQ(ann.room()->playerCount(), 2);
}

TEST_F(Synchronisation, AsMasterKeepsTheResultsWhenAskedForACard) {
    start(0);
    ann.leaveRoom();
    bob.leaveRoom();
    server.settle();
    Base.totalCard = 0;
    Base.Game->card[Base.SelectCard] = nullptr;
    Base.Stages = Stage::StartTurn;
    game.runUntil([] { return Base.Stages == Stage::Results; });
    GameDezevu::SendParameters(RoomEvent::DrawnCard);
    EXPECT_EQ(Base.Stages, Stage::Results);
}

TEST_F(Synchronisation, AsMasterRemovesWhoeverHoldsNoSeatInPlay) {
    // A name that only the empty places bear holds no seat, whatever marks them.
    start(0, "Dan");
    takeTheChair();
    Peer& dan = server.join("Dan", "11111111");
    server.settle();
    EXPECT_EQ(dan.room(), nullptr);
    EXPECT_EQ(onlineClient().room()->playerCount(), 2);
}

TEST_F(Synchronisation, AsMasterBearsAClaimOfUnsentMovesNoLongerThanAnIdlePlayer) {
    start(1);
    Peer& cheat = takeTheChair();
    // A move that comes within the patience with a lagging player stands.
    offer(cheat, 499, 7, meadow(7));
    game.runSeconds(20);
    EXPECT_TRUE(moves().empty());
    offer(cheat, 499, 0, meadow(0));
    server.settle();
    EXPECT_THAT(moves(), ElementsAre(meadow(0)));

    const auto othersPlay = [&] {
        leaveTurnToComputer();
        secondsUntil([] { return Base.gamerplay == 1; });
    };
    for (int turn = 0; turn < 2; ++turn) {
        othersPlay();
        const int made = moves().count();
        EXPECT_NEAR(secondsUntil([&] { return moves().count() > made; }), 25, 1) << turn;
    }
    othersPlay();
    // The claims of three turns have stood for 65 seconds.
    EXPECT_NEAR(secondsUntil([&] { return cheat.room() == nullptr; }), 15, 1);
}

TEST_F(Synchronisation, AsMasterLetsTheComputerMoveForAMoverWhoseClockBeganLate) {
    start(1);
    Peer& mover = takeTheChair();
    play(mover, 0, meadow(0));
    leaveTurnToComputer();
    secondsUntil([] { return Base.gamerplay == 1; });
    // The mover's device takes in the last moves ten seconds into the turn, and its minute begins then.
    game.runSeconds(10);
    offer(mover, moves().count() - 1, moves().count() - 1, moves().back());
    const int made = moves().count();
    EXPECT_NEAR(secondsUntil([&] { return moves().count() > made; }), 55, 1);
    EXPECT_NE(mover.room(), nullptr);
}

/// One phase of what a mover's device claims: a count, or none beyond the moves that it sent, for so long.
struct Claim {
    int count;
    double seconds;
};

/// A mover that never moves, and how long the master bears it.
struct Stall {
    std::string name;
    std::vector<Claim> claims;
    double secondsToRemoval;
};

void PrintTo(const Stall& stall, std::ostream* out) {
    *out << stall.name;
}

struct StallingMover : Synchronisation, testing::WithParamInterface<Stall> {};

TEST_P(StallingMover, IsRemovedByTheMasterWithinThePatienceWithAnIdlePlayer) {
    // The turn begins as the game starts.
    const double start = engine::world().clock.realTime();
    this->start(1);
    Peer& cheat = takeTheChair();
    for (const auto& [count, seconds] : GetParam().claims) {
        if (count == MoveUpdate::noRecord)
            offer(cheat, count, count, {});
        else
            offer(cheat, count, 7, meadow(7));
        for (const double end = engine::world().clock.realTime() + seconds;
             cheat.room() && engine::world().clock.realTime() < end;)
            game.runSeconds(0.05);
    }
    ASSERT_EQ(cheat.room(), nullptr);
    EXPECT_NEAR(engine::world().clock.realTime() - start, GetParam().secondsToRemoval, 1);
    game.runUntil([] { return !moves().empty(); }, 5);
}

INSTANTIATE_TEST_SUITE_P(Claims, StallingMover,
                         testing::Values(Stall{"ClaimTakenBack", {{499, 1}, {MoveUpdate::noRecord, 90}}, 65},
                                         // Each piece is shorter than the patience with a lagging player.
                                         Stall{"ClaimsInPieces",
                                               {{MoveUpdate::noRecord, 60},
                                                {499, 24},
                                                {MoveUpdate::noRecord, 0.5},
                                                {499, 24},
                                                {MoveUpdate::noRecord, 0.5},
                                                {499, 24}},
                                               68}),
                         testing::PrintToStringParamName());

TEST_F(Synchronisation, CountsOfOtherDevicesNeverRunAPlayersCountdownOut) {
    start(1);
    // Bob claims more moves than he sends until he makes his own; then it is the turn here.
    offer(bob, 499, 7, meadow(7));
    game.runSeconds(10);
    offer(bob, 499, 0, meadow(0));
    server.settle();
    EXPECT_THAT(moves(), ElementsAre(meadow(0)));
    EXPECT_TRUE(localPersonToMove());
    EXPECT_EQ(game.textOf("Timer2"), "0:58");

    // The master claims a move that does not come.
    offer(ann, 499, 9, meadow(9));
    game.runSeconds(70);
    EXPECT_EQ(game.scene(), "Game");
    EXPECT_FALSE(game.shown("Timer2"));
}

/// How the game is left, and the start of what the menu says of it; nothing when the player chose to go.
struct Leaving {
    std::string name;
    std::function<void(Synchronisation&)> act;
    std::string note;
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
    *out << leaving.name;
}

struct SentAway : Synchronisation, testing::WithParamInterface<Leaving> {};

TEST_P(SentAway, TheMenuSaysWhyUnlessThePlayerChoseToLeave) {
    start(0);
    GetParam().act(*this);
    game.runUntil([] { return GameDriver::scene() == "Menu"; });
    game.runSeconds(1);
    if (GetParam().note.empty())
        EXPECT_FALSE(game.shown("Note"));
    else
        EXPECT_THAT(game.textOf("Note"), testing::StartsWith(GetParam().note));
    game.tap("Settings");
    game.tap("Back");
    EXPECT_FALSE(game.shown("Note"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SentAway,
    testing::Values(
        Leaving{"ByTheMenu",
                [](Synchronisation& test) {
                    test.game.tap("Pause");
                    EXPECT_TRUE(test.game.shown("ClockRuns"));
                    test.game.tap("Menu");
                }},
        Leaving{"LostServer", [](Synchronisation& test) { test.server.stop(); },
                "The connection to the server broke off. If your table is still there, “Play\u00A0online” "
                "takes you back"}),
    testing::PrintToStringParamName());

TEST(Countdown, ShowsWholeSecondsInTwoDigits) {
    const std::pair<float, const char*> cases[] = {
        {59, "0:59"}, {10.5F, "0:10"}, {9.6F, "0:10"}, {9.4F, "0:09"}, {0, "0:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(countdownText(seconds), text);
}

} // namespace
} // namespace Tessavon
