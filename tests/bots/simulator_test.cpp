/*
 * Runs the built tessavon-sim as a child process and checks the JSON that it prints and its exit
 * status. Each readJson takes the next line, so reads must follow the order of printing, and
 * finish comes after the lines a test wants. The tests cover the card list, games fixed by their
 * seeds, games interrupted on the way, and options that must be refused.
 */
#include "support/child_process.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

namespace {

using nlohmann::json;

class Simulator : public support::ChildProcess {
public:
    explicit Simulator(std::vector<std::string> arguments)
        : ChildProcess(support::builtProgram("tessavon-sim"), std::move(arguments)) {}

    /// A game takes seconds, and some more under the sanitizers.
    json readJson() { return json::parse(readLine(std::chrono::minutes(3))); }
};

std::map<std::string, json> cardsById() {
    std::map<std::string, json> cards;
    // The parsed JSON is a value of its own, so the loop does not need the temporary Simulator,
    // which may be gone before the first pass.
    for (const json& card : Simulator({"--cards"}).readJson())
        cards[card.at("id")] = card;
    return cards;
}

TEST(Simulator, PrintsTheCardsByTheirMeaning) {
    const json start = cardsById().at("base-start");
    EXPECT_EQ(start.at("set"), "base");
    EXPECT_EQ(start.at("role"), "start");
    EXPECT_EQ(start.at("pieces")[2].at("kind"), 3);
    // The first digit is the side and a second one the bank of a river there: this field takes all
    // of side 0 and one bank each of sides 1 and 3.
    EXPECT_EQ(start.at("pieces")[2].at("reaches"), json::parse(R"(["0", "10", "31"])"));
    EXPECT_EQ(start.at("pieces")[2].at("spot").size(), 2U);
    const json fish = start.at("features")[0];
    EXPECT_EQ(fish.at("tag"), "Fish");
    EXPECT_EQ(fish.at("at").size(), 2U);
    EXPECT_EQ(fish.at("pieces"), json::parse("[1, 4]"));
}

TEST(Simulator, PrintsALineForEachGameWhichItsSeedAloneDecides) {
    Simulator both(
        {"--games", "2", "--seed", "7", "--levels", "1,0,1", "--mode", "1", "--additions", "1,3", "--check"});
    Simulator second({"--seed", "8", "--levels", "1,0,1", "--mode", "1", "--additions", "1,3"});
    EXPECT_EQ(both.readJson().at("seed"), 7);
    const json game = both.readJson();
    EXPECT_EQ(both.finish(), 0);
    // The second game of a run with seed 7 has seed 8, so it must equal the first game of a run
    // that starts at 8, with or without --check.
    EXPECT_EQ(game.at("moves"), second.readJson().at("moves"));

    EXPECT_EQ(game.at("mode"), 1);
    EXPECT_EQ(game.at("start"), "second-start");
    EXPECT_EQ(game.at("scores").size(), 3U);
    EXPECT_EQ(game.at("partScores").at(2).size(), 4U);
    EXPECT_EQ(game.at("faults"), json::array());
    EXPECT_EQ(game.at("turnSeconds").size(), game.at("moves").size());
    EXPECT_GT(game.at("cpuSeconds"), 0);
    for (const char* member : {"card", "seat", "x", "y", "rotation", "figure", "takenBack"})
        EXPECT_TRUE(game.at("moves").at(0).contains(member)) << member;
}

// The referee replays the moves on a grid of its own, so a pause that lost or changed anything fails it.
TEST(Simulator, PausesAndContinuesGamesWithoutChangingTheirScores) {
    // Both decks and all the additions, random cards among them.
    Simulator games({"--mixed", "--games", "2", "--seed", "50", "--interrupt", "0.4", "--check"});
    int resumed = 0;
    int continued = 0;
    for (int game = 0; game < 2; ++game) {
        const json line = games.readJson();
        resumed += line.at("resumed").get<int>();
        continued += line.at("continued").get<int>();
    }
    EXPECT_EQ(games.finish(), 0);
    // Without a pause that really happened the run would pass and prove nothing. The sums span
    // both games, as either one alone may have none.
    EXPECT_GT(resumed, 0);
    EXPECT_GT(continued, 0);
}

TEST(Simulator, RefusesAnImpossibleGame) {
    // Each option is refused on its own: a single seat, a level of 4, seven seats, a mode of 3, no
    // frames at all, and an interrupt above 1.
    for (const char* option :
         {"--levels=3", "--levels=1,4", "--levels=0,0,0,0,0,0,0", "--mode=3", "--fps=0", "--interrupt=1.5"})
        EXPECT_GT(Simulator({option}).finish(), 0) << option;
}

} // namespace
