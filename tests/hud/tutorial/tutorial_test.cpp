/*
 * These tests play the whole tutorial through a pupil and hold it to one fixed story: the same
 * scores, figures and cards, whatever the player does on the way. One run follows the pointers to
 * the results, others skip at each step or mix in random input. The layout tests stop at each step
 * to look for covered or cut off windows. What the tutorial stores is checked by loading the
 * settings again.
 */
#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/screen.h"
#include "engine/ui/control.h"
#include "flow/game.h"
#include "hud/tutorial/open_help_new.h"
#include "hud/tutorial/pupil.h"
#include "localization/languages.h"
#include "services/services_fixture.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "state/statistics.h"
#include "support/game_table.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// No step has this number, so reaching for it goes on until the tutorial is over.
constexpr int pastTheEnd = TutorialStep::last + 1;
constexpr support::DriverOptions quick{.framesPerSecond = 20};
constexpr std::array<platform::PixelSize, 3> shapes{{{1024, 768}, {1920, 1080}, {2520, 1080}}};

/// What the messages promise, once the last of them is gone.
void expectStoryCameTrue() {
    // The 10 points are the river's 6 and the forest's 4, which the skipping test checks one by
    // one.
    EXPECT_EQ(Base.Score[0], 10);
    EXPECT_EQ(Base.FreeGamer[0], 4);
    EXPECT_EQ(Base.FreeHut[0], 1);
    EXPECT_EQ(Base.Game->selcard, 6);
    EXPECT_THAT(support::GameTable::repairs(), IsEmpty());
}

void expectOnlyHelpWasStored() {
    // The flag is set to true first, so that a false after loading can only come from the stored
    // settings.
    Base.help = true;
    Settings.LoadSettings();
    EXPECT_FALSE(Base.help);
    EXPECT_FALSE(Settings.AnimationColliders || Settings.LookClossed);
}

TEST(TutorialGame, LeadsByItsPointersThroughTheStoryToTheResults) {
    Pupil game;
    const auto analytics = std::make_shared<RecordedAnalytics>();
    // The recorder is put in place once the tutorial has begun, so only later events are compared.
    serviceClients().analytics = analytics;
    game.runSeconds(2);
    EXPECT_EQ(Base.Stages, Stage::TutorialHold);
    EXPECT_FALSE(Pupil::shown("Corner/Pause") || Pupil::shown("Hint"));

    game.reach(7);
    // Ten idle seconds must not carry the tutorial past this step.
    game.runSeconds(10);
    EXPECT_EQ(Base.stagehelp, 7);
    EXPECT_EQ(Base.Score[0], 6);
    game.reach(15);
    EXPECT_TRUE(Base.Game->bonusCardDrawn());
    game.reach(21);
    // This level is 3 during the story and must be back at 0 after it.
    EXPECT_EQ(SettingPlayer.complvl[1], 3);
    game.reach(pastTheEnd);

    expectStoryCameTrue();
    EXPECT_EQ(SettingPlayer.complvl[1], 0);
    EXPECT_THAT(analytics->events, ElementsAre(AnalyticsEvent{"end_helpgame", {{"number_of_game", 0}}}));
    // A late call for the next message must not start the tutorial again.
    Base.Game->helpGameNew->NextMessage();
    EXPECT_EQ(Base.stagehelp, BaseState::noTutorial);
    EXPECT_TRUE(Pupil::shown("Hint") && !Pupil::shown("Skip"));

    game.tap("Corner/Pause");
    game.tap("PausePanel/Settings");
    game.tap("PausePanel/Rules");
    game.tap("Resume");
    game.playOn();
    EXPECT_FALSE(Pupil::shown("Message"));
    EXPECT_EQ(Statistics.NumberGamesAll(), 0);
    expectOnlyHelpWasStored();
}

TEST(TutorialGame, SkippingAtAnyStepEndsTheGameAndTheTutorialForGood) {
    for (int step = 0; step <= TutorialStep::last; ++step) {
        SCOPED_TRACE(step);
        Pupil game(quick);
        game.reach(step);
        ASSERT_EQ(Base.stagehelp, step);
        // Not by a tap, whose frames would carry the briefest steps on.
        Pupil::element("Skip").get<engine::ui::Button>().clicked.emit();
        game.runUntil([] { return Base.Stages == Stage::Results; });
        game.runSeconds(1);

        // Each score appears from the step at which its area has been earned: skipping at step 6
        // gives no river points, at step 7 it gives 6. The hut's 5 points come only from step 22
        // on.
        EXPECT_EQ(Base.partScore[0][static_cast<int>(AreaKind::River) - 1], step >= 7 ? 6 : 0);
        EXPECT_EQ(Base.partScore[0][static_cast<int>(AreaKind::Forest) - 1], step >= 12 ? 4 : 0);
        EXPECT_EQ(Base.partScore[0][static_cast<int>(AreaKind::Hut) - 1], step >= 22 ? 5 : 0);
        EXPECT_FALSE(Pupil::shown("Message") || Pupil::shown("Skip"));
        EXPECT_THAT(support::GameTable::repairs(), IsEmpty());
        expectOnlyHelpWasStored();
    }
}

void mash(Pupil& game, engine::Random& random) {
    // The skip button is in the top fifth.
    const auto anywhere = [&] {
        // Heights count from the bottom, so four fifths of the height leaves out the skip button.
        // A tap there would end the story.
        return Vec2(random.range(0, engine::screen().width),
                    random.range(0, engine::screen().height * 4 / 5));
    };
    // The upper bound is not drawn, so the values are 0 to 8 and two of nine actions follow the
    // pointers. For the same reason the shapes are picked from 0 to 2.
    switch (random.range(0, 9)) {
    case 0: return game.drag(anywhere(), anywhere());
    case 1: return game.turnWheel(static_cast<float>(random.range(-15, 16)));
    case 2: return game.pressBack();
    case 3: game.setBackground(true); return game.setBackground(false);
    case 4: return game.resize(shapes.at(random.range(0, 3)));
    case 5: return game.tapScreen(anywhere());
    case 6: return game.tapScreen(Vec2(engine::screen().width / 2, 90));
    default: return game.follow();
    }
}

TEST(TutorialGame, TellsTheSameStoryWhateverThePlayerDoes) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Eight seeds cover each pairing of frame rate and touch twice: seed 1 has 60 frames
        // without touch, 2 has 15 with it, 3 has 15 without and 4 has 60 with it.
        Pupil game({.seed = seed, .framesPerSecond = seed % 4 < 2 ? 60.0 : 15.0, .touch = seed % 2 == 0});
        engine::Random random(seed);
        for (int step = 1; step <= TutorialStep::last; ++step) {
            // Random input stops as soon as it has brought the step about; otherwise the pupil
            // finishes the step after 15 actions.
            for (int action = 0; action < 15 && Base.stagehelp < step; ++action)
                mash(game, random);
            game.reach(step);
        }
        expectStoryCameTrue();
    }
}

TEST(TutorialWindow, FadesOutSwitchesOffAndFadesInAgain) {
    support::GameDriver game;
    game.openMenu();
    Object& window = engine::world().objects.create("Window");
    const Color& color = window.add<engine::SpriteRenderer>(Sprite(), 0).color;
    window.add<OpenHelpNew>().alpha = 0;
    game.runSeconds(0.3);
    EXPECT_THAT(color.a, testing::AllOf(testing::Gt(0), testing::Lt(0.5F)));
    game.runSeconds(0.3);
    EXPECT_FALSE(window.active());
    // Switching the window on is enough to bring it back to full colour, since alpha is not set
    // again here.
    window.setActive(true);
    game.runSeconds(0.6);
    EXPECT_EQ(color.a, 1);
}

class TutorialLayout : public testing::TestWithParam<int> {};

// The hand hides while its target is covered, and the pupil would then be stuck.
TEST_P(TutorialLayout, NoWindowCoversWhatIsPointedAtOrIsCutOff) {
    for (const platform::PixelSize size : shapes) {
        Pupil game({.framesPerSecond = 20, .size = size});
        SettingsState::setLang(GetParam());
        for (int step = 0; step <= TutorialStep::last; ++step) {
            game.reach(step);
            game.settle();
            // Brief steps may pass while the windows settle. They are left out, or the picture
            // would bear the wrong number.
            if (Base.stagehelp != step) continue;
            expectTidyScreen(fmt::format("Tutorial-{}-{}-{:02}", languageTags[GetParam()], size.width, step));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialLayout,
                         testing::Range(0, static_cast<int>(languageNames.size())));

} // namespace
} // namespace Tessavon
