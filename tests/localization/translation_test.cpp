/*
 * Builds a canvas with translated texts and a dropdown, switches the language once and checks what
 * they show. The first check follows a frame, while the later ones come straight after the
 * language is set, so the refill has to happen within that call.
 */
#include "engine/ui/builders.h"
#include "engine/ui/dropdown.h"
#include "engine/world.h"
#include "localization/localization_manager.h"
#include "localization/translation.h"
#include "support/log_watch.h"
#include "support/temporary_data_folder.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

namespace ui = engine::ui;

RuleNumbers numbersOfTheMoment;

TEST(Translation, AssigningTheLanguageRefillsEveryLivingText) {
    const support::TemporaryDataFolder data;
    const support::LogWatch log;
    engine::World world(1);
    ui::Element& canvas = ui::canvas("Canvas");
    ui::Element& gone = ui::text(canvas).with<Translation>("Common.No");
    const auto& keyed = ui::text(canvas).with<Translation>("Common.Back").get<ui::Text>();
    const auto& plain = ui::text(canvas).with<LocalizedText>("Common.Close").get<ui::Text>();
    // The function is asked again at the refill: the numbers become {3, 2, 1} after the text was
    // built, and "+2" shows up without a new text.
    const auto& points = ui::text(canvas)
                             .with<Translation>(RuleText::RhinoPoints, [] { return numbersOfTheMoment; })
                             .get<ui::Text>();
    const auto& dropdown = ui::dropdown(canvas, "Answer", {"", "", "?"})
                               .with<LocalizedDropdown>(std::vector<std::string>{"Common.Yes", "Common.No"})
                               .get<ui::Dropdown>();
    world.runFrame(0);
    EXPECT_EQ(keyed.text, "Back");

    // One text dies before the switch, so the refill must cope with a translation that is gone.
    gone.object().destroy();
    world.runFrame(0);
    numbersOfTheMoment.animalPoints = {3, 2, 1};
    LocalizationManager::setLanguage("German");
    EXPECT_EQ(keyed.text, "Zurück");
    EXPECT_EQ(plain.text, "Schließen");
    EXPECT_EQ(points.text, "+2");
    EXPECT_THAT(dropdown.options, testing::ElementsAre("Ja", "Nein", "?"));
    EXPECT_EQ(dropdown.caption->text, "Ja");
}

} // namespace
} // namespace Tessavon
