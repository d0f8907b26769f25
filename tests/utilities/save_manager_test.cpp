/*
 * Checks the cipher, text decoding, saving and loading of JSON, and progress reports of a scene
 * load. The save tests write into the fixture's data folder and read back both directly and
 * through a routine, with the captured log showing what was reported. Taking log lines also
 * removes them, so a later check sees only what is left.
 */
#include "utilities/data/aes.h"
#include "utilities/data/save_manager.h"
#include "utilities/data_fixture.h"

namespace Utilities {
namespace {

using namespace std::string_view_literals;
using testing::IsEmpty;
using Scores = std::map<std::string, int>;
using SaveManagerTest = DataTest;
using LoadingTaskTest = DataTest;

TEST(Aes, AgreesWithAnotherImplementationOfTheCipher) {
    const std::string& password = SaveManager::password();
    EXPECT_EQ(AES::Encrypt("", password), "");
    // Sixteen bytes fill one block, and 24 Base64 characters ending in two signs hold 16 bytes, so
    // no extra block is added. The 17 bytes below need two blocks, and Decrypt must return them
    // without the filling.
    EXPECT_EQ(AES::Encrypt("0123456789abcdef", password), "YTnKmceVPVbrN6N9PK+vyr==");
    EXPECT_EQ(AES::Decrypt("YTcSjnbXKAyzP2S8FI+zmjHK+THNvViZ4lr6A0wIkMG=", password), "0123456789abcdefg");
}

TEST(StringUtils, DecodesByTheMarkAndKeepsIt) {
    // The sv suffix keeps the zero bytes; as a plain C string the second input would be empty.
    EXPECT_EQ(StringUtils::ToStringAsync("\xFF\xFE\x41\0"sv), "\uFEFFA");
    EXPECT_EQ(StringUtils::ToStringAsync("\0\0\xFE\xFF\0\0\0\x41"sv), "\uFEFFA");

    // The middle character takes three bytes and begins at byte 4096, so it is split between two
    // blocks of 4096. The total of 4095 + 3 + 4094 = 8192 bytes gives the two progress reports.
    const std::string acrossBlocks = std::string(4095, 'a') + "森" + std::string(4094, 'a');
    std::vector<float> progress;
    EXPECT_EQ(StringUtils::ToStringAsync(acrossBlocks, [&](float share) { progress.push_back(share); }),
              acrossBlocks);
    EXPECT_THAT(progress, testing::ElementsAre(0.5F, 1));
}

TEST_F(SaveManagerTest, AnEncipheredValueComesBackAtOnceAndInTheBackground) {
    const Scores scores = {{"Айла", 3}};
    const SaveManager::Place place{.name = "scores", .folder = "deep/er", .encrypt = true};
    SaveManager::SaveJson(scores, place);

    Scores loaded;
    EXPECT_TRUE(SaveManager::LoadJson(loaded, place));
    EXPECT_EQ(loaded, scores);
    std::optional<Scores> later;
    complete(
        SaveManager::LoadAsyncJson<Scores>(place, nullptr, [&](auto value) { later = std::move(value); }));
    EXPECT_EQ(later, scores);

    SaveManager::RemoveSave(place);
    EXPECT_EQ(log.take("Remuve save path: " + (data.path() / "deep/er/scores.json").string()), 1);
    EXPECT_FALSE(SaveManager::LoadJson(loaded, place));
    // With no file the routine ends in 0 frames, and its callback still runs with an empty value.
    // A missing file is not logged.
    EXPECT_EQ(finish(SaveManager::LoadAsyncJson<Scores>(place, nullptr, [&](auto value) { later = value; })),
              0);
    EXPECT_EQ(later, std::nullopt);
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(SaveManagerTest, ABadFileGivesFalseAndOneLogLine) {
    const std::string deep(200000, '[');
    // In order: broken JSON, JSON of the wrong shape, nesting deep enough to exhaust a recursive
    // parser, text that is not Base64, Base64 too short for a block, and a value enciphered with
    // another password.
    const std::vector<std::pair<std::string, bool>> files = {
        {"{not json", false}, {"[1]", false}, {deep, false},
        {"{}", true},         {"Zm9v", true}, {AES::Encrypt("{}", "other"), true}};
    for (const auto& [bytes, encrypt] : files) {
        platform::writeFile(data.path() / "bad.json", bytes);
        Scores scores = {{"kept", 1}};
        EXPECT_FALSE(SaveManager::LoadJson(scores, {.name = "bad", .encrypt = encrypt}));
        // A failed load must leave the caller's value untouched.
        EXPECT_EQ(scores.size(), 1);
        EXPECT_EQ(log.take(""), 1) << bytes.substr(0, 20);
    }
}

TEST_F(LoadingTaskTest, FollowsASceneLoadAndLeavesTheListAfterItsCallback) {
    const auto load = std::make_shared<engine::SceneLoad>();
    const auto task = std::make_shared<LoadingTask>();
    std::vector<std::size_t> listedAtCallback;
    load->progress = 0.45F;
    start(LoadingData::Await(load, task,
                             [&] { listedAtCallback.push_back(LoadingData::LoadingTasks().size()); }));
    EXPECT_FLOAT_EQ(task->Progress, 0.5F);

    load->done = true;
    runFrames(2);
    EXPECT_EQ(task->Progress, 1);
    // The callback still sees its task in the list; the removal comes after it.
    EXPECT_THAT(listedAtCallback, testing::ElementsAre(1));
    EXPECT_THAT(LoadingData::LoadingTasks(), IsEmpty());
    // A finished load takes no frame, and both the task and the callback may be left out.
    EXPECT_EQ(finish(LoadingData::Await(load)), 0);
}

} // namespace
} // namespace Utilities
