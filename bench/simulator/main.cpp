/*
 * Reads the command line into a `Request`, then either prints all cards or plays the games one
 * after another. Each finished game goes to the standard output as one line of JSON, while
 * complaints go to the standard error, so that the two can be read apart. With the check on, a
 * failed game does not stop the later ones but turns the exit code to 1. An exception does end the
 * run, also with 1.
 */
#include "platform/log.h"
#include "platform/paths.h"
#include "simulator/json_output.h"
#include "simulator/simulation.h"
#include "state/seats.h"
#include "support/grid/referee.h"
#include "support/temporary_data_folder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>

namespace {

// The options are bound to these fields by reference, so the object must outlive the parsing. The
// initial values are also the defaults that the help shows.
struct Request {
    sim::GameSetup setup;
    int games = 1;
    bool cards = false;
    bool mixed = false;
    bool check = false;
    std::string dataFolder;
};

CLI::Option* addIndices(CLI::App& command, const char* name, std::vector<int>& indices, int count,
                        const char* meaning) {
    // Both ends of the range are allowed, hence the -1: a count of 3 accepts 0, 1 and 2. The
    // delimiter lets one argument such as 0,2 carry several indices.
    return command.add_option(name, indices, meaning)->delimiter(',')->check(CLI::Range(0, count - 1));
}

void describeSetup(CLI::App& command, sim::GameSetup& setup) {
    command.add_option("--seed", setup.seed, "Game k, counted from 0, is seeded with this plus k")
        ->check(CLI::NonNegativeNumber);
    addIndices(command, "--levels", setup.levels, Tessavon::computerLevelCount, "One level for each seat")
        ->expected(Tessavon::minPlayers, Tessavon::seatCount);
    command.add_option("--mode", setup.mode, "0 the base deck, 1 the second, 2 both")
        ->check(CLI::Range(0, sim::modeCount - 1));
    addIndices(command, "--additions", setup.additions, sim::additionCount, "The additions that are on");
    addIndices(command, "--options", setup.options, sim::optionCount, "0 limited table, 1 dead cells marked");
    command.add_option("--fps", setup.fps, "Frames in a second of game time")
        ->check(CLI::Range(1.0, 10000.0));
    command
        .add_option("--interrupt", setup.interrupt,
                    "Chance for each turn, and for the final scoring, of a pause at a random frame; half "
                    "the pauses resume, half leave the game and continue it from the saved files")
        ->check(CLI::Range(0.0, 1.0));
}

void describe(CLI::App& command, Request& request) {
    // Each option copies these defaults when it is added, so this has to come before the first
    // `add_option`.
    command.option_defaults()->always_capture_default();
    command.add_flag("--cards", request.cards, "Print all cards instead of playing");
    command.add_option("--games", request.games, "How many games to play")->check(CLI::NonNegativeNumber);
    describeSetup(command, request.setup);
    // The excluded options are looked up by name at once and must exist already, which is why
    // `describeSetup` runs first.
    command
        .add_flag("--mixed", request.mixed,
                  "Draw each game's seats, mode, additions and options from its seed")
        ->excludes("--levels", "--mode", "--additions", "--options");
    command.add_flag("--check", request.check,
                     "Replay each game on a plain grid, and fail on a difference or a fault");
    command.add_option("--data-dir", request.dataFolder,
                       "For the game's files; a temporary folder otherwise");
}

bool passesCheck(const sim::GameRecord& record) {
    // Joins the referee's objections with the faults noted during play, so that either kind fails
    // the game, and all are printed before the verdict.
    std::vector<std::string> complaints = support::grid::objectionsTo(record);
    complaints.insert(complaints.end(), record.faults.begin(), record.faults.end());
    for (const std::string& complaint : complaints)
        fmt::print(stderr, "Game {}: {}\n", record.setup.seed, complaint);
    return complaints.empty();
}

bool playGames(const Request& request) {
    bool passed = true;
    for (int game = 0; game < request.games; ++game) {
        // Every game starts from a fresh copy, as the seed and `mix` change it. The seed is raised
        // before mixing, which draws from it: with `--seed 5 --games 3` the games get 5, 6 and 7.
        sim::GameSetup setup = request.setup;
        setup.seed += game;
        if (request.mixed) setup.mix();
        const sim::GameRecord record = sim::play(setup);
        fmt::print("{}\n", sim::asJson(record));
        // Without this, a reader at the other end of a pipe would get the games in blocks and not
        // as each one ends.
        std::fflush(stdout);
        if (request.check && !passesCheck(record)) passed = false;
    }
    return passed;
}

} // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App command("Lets computer players play Tessavon without a window, and prints each game as JSON.");
    describe(command, request);
    // Leaves `main` from within the macro for the help or a bad option, with the exit code that
    // the library gives.
    CLI11_PARSE(command, argc, argv);
    if (request.cards) {
        fmt::print("{}\n", sim::cardsAsJson());
        return 0;
    }

    // Declared outside the branch so that the folder object lasts until the games are over. It
    // stays empty when the user named a folder.
    std::optional<support::TemporaryDataFolder> temporaryFolder;
    if (request.dataFolder.empty())
        temporaryFolder.emplace();
    else
        platform::setDataFolder(request.dataFolder);
    return playGames(request) ? 0 : 1;
} catch (const std::exception& error) {
    platform::logError(error.what());
    return 1;
}
