/*
 * Builds the rule book: pages stacked in one sheet, an arrow at each side, a dot for each page,
 * and a footer with the modes and the tutorial. `Help` is created first and every builder adds its
 * references to it. Each page adds one entry to `PageUI`, `PageSprite` and `Points`, so one index
 * means the same page in all three lists. All pages start hidden here, and turning them is left to
 * `Help`.
 */
#include "cards/card_sprite.h"
#include "engine/world.h"
#include "flow/live_rule_numbers.h"
#include "localization/translation.h"
#include "menus/back.h"
#include "menus/buttons.h"
#include "menus/catalogue/feature_guide.h"
#include "menus/help/help.h"
#include "menus/help/rule_pages.h"
#include "scenes/menu_scenes.h"
#include "widgets/tab_row.h"

namespace Tessavon {
namespace {

constexpr float bookWidth = 1840;
constexpr float sheetHeight = 774;
constexpr float featureCardSize = 216;
const Vec2 exampleRoom{690, 540};
constexpr ui::TextStyle ruleText = theme::paragraph.sized(33);

ui::Element& addPage(ui::Element& pages, Help& help) {
    // The name is formed before `emplace_back` runs, as C++17 evaluates the object of a call
    // before its arguments, so the first page is "Page0".
    return pages.child("Page" + std::to_string(help.PageUI.size())).bind(help.PageUI.emplace_back()).hidden();
}

void addParagraph(ui::Element& parent, const RulePage::Paragraph& paragraph) {
    // A paragraph holds either a `RuleText`, whose numbers come from `liveRuleNumbers`, or a plain
    // key. `get_if` gives null for the key, which then becomes an ordinary label.
    if (const auto* live = std::get_if<RuleText>(&paragraph))
        ui::text(parent, {}, ruleText).named("LiveText").with<Translation>(*live, liveRuleNumbers);
    else
        label(parent, std::get<const char*>(paragraph), ruleText);
}

void addRulePage(ui::Element& pages, Help& help, const RulePage& rule) {
    ui::Element& page = addPage(pages, help).row(theme::margin, ui::Align::Start, ui::Align::Stretch);
    ui::Element& example =
        ui::plate(page, "Example").width(exampleRoom.x + 2 * theme::gap).pad(theme::gap, 0);
    // The example's plate is this page's entry in `PageSprite`; a feature page enters its row of
    // cards instead.
    example.column(theme::gap, ui::Align::Centre, ui::Align::Centre).bind(help.PageSprite.emplace_back());
    addExampleBoard(example, rule.example, exampleRoom);
    label(example, rule.caption, theme::paragraph.sized(30).colored(theme::gold).centred());

    ui::Element& words = page.child("Words").grow().column(theme::gap, ui::Align::Centre);
    label(words, rule.title, theme::heading.sized(52));
    divider(words);
    for (const RulePage::Paragraph& paragraph : rule.paragraphs)
        addParagraph(words, paragraph);
}

void addFeature(ui::Element& parent, FeatureTag tag) {
    ui::Element& column = ui::plate(parent, std::string(tagText(tag))).grow().pad(14, theme::gap);
    column.column(8, ui::Align::Start, ui::Align::Centre);
    addFeatureBadge(ui::image(column, cardSprite(plainestCardWith(tag))).size(featureCardSize), tag);
    column.child("Gap").height(8);
    label(column, featureNameKey(tag), theme::buttonText.sized(31).colored(theme::gold)).height(46);
    label(column, featureRuleKey(tag), theme::paragraph.sized(27).centred());
}

void addFeaturePage(ui::Element& pages, Help& help, const FeaturePage& group) {
    ui::Element& page = addPage(pages, help).column(12);
    label(page, group.title, theme::heading.centred()).height(64);
    ui::Element& row = page.child("Features").grow().row(14, ui::Align::Start, ui::Align::Stretch);
    row.bind(help.PageSprite.emplace_back());
    for (const FeatureTag tag : group.features)
        addFeature(row, tag);
}

void addDots(ui::Element& sheet, Help& help) {
    ui::Element& dots = sheet.child("Dots").at(anchor::bottom, {0, 20}).row(16);
    // Counts the pages already made, so the dots must come after the last page. A page added later
    // would have no dot.
    for (int page = 0; page < help.PageUI.count(); ++page) {
        ui::plate(dots, "Dot", ui::Look::flat(Color::white(), 0).round())
            .size(18)
            .bind(help.Points.emplace_back());
        // All dots start in the colour of a page that is not open; none is marked as current here.
        help.Points.back()->color = Help::otherDot;
    }
}

/// A plate, so that a swipe over it reaches `Help`.
void addSheet(ui::Element& parent, Help& help) {
    ui::Element& sheet = ui::plate(parent, "Sheet", theme::panel).grow().height(sheetHeight);
    // The 58 units at the bottom keep the pages off the dots, which are 18 high and stand 20 above
    // the sheet's edge, so they end at 38. Pages are left 774 - 30 - 58 = 686 units of height.
    ui::Element& pages = sheet.child("Pages").inset(30, 30, 30, 58);
    for (const RulePage& rule : rulePages())
        addRulePage(pages, help, rule);
    for (const FeaturePage& group : featurePages())
        addFeaturePage(pages, help, group);
    addDots(sheet, help);
}

Ref<ui::Graphic> addArrow(ui::Element& parent, std::string name, const char* icon, int step) {
    const ui::Element& button = iconButton(parent, std::move(name), icon, [step] { Buttons::ButPage(step); });
    // Hands back the picture inside the button, not the button, so that `Help` can reach the arrow
    // itself. This relies on `iconButton` making the picture its first child.
    return button.object().children().front()->get<ui::Image>();
}

void addFooter(ui::Element& book, Help& help) {
    // The side padding equals an arrow button and the gap next to it, which puts the footer's ends
    // under those of the sheet.
    ui::Element& footer = book.child("Footer").row(theme::gap).pad(theme::buttonHeight + theme::gap, 0);
    tabRow(
        footer, "Modes", {"Set.base", "Set.second", "Set.both"}, [&help](int mode) { help.SetGameMod(mode); },
        help.ButtonGameMod)
        .grow();
    textButton(footer, "Tutorial", "Help.Tutorial", Help::StartHelpGame, theme::primaryButton, "play")
        .width(540);
}

} // namespace

void buildHelpScene() {
    // Made first, so that it has chosen the mode before the texts are filled.
    auto& help = engine::world().objects.create("Help").add<Help>();
    const ScreenFrame frame = screenFrame("Rules", "Help.Title", Buttons::ButBack);
    addBackKey(frame.canvas);
    ui::Element& book = frame.content.child("Book").at(anchor::centre).width(bookWidth).column(theme::gap);
    ui::Element& spread = book.child("Spread").row(theme::gap);
    // The row sets its children out in the order they are made, so the sheet has to be added
    // between the two arrows.
    help.Arrow[Help::Previous] = addArrow(spread, "Previous", "arrow_left", -1);
    addSheet(spread, help);
    help.Arrow[Help::Next] = addArrow(spread, "Next", "arrow_right", 1);
    addFooter(book, help);
}

} // namespace Tessavon
