/*
 * Builds the statistics page: a table with one row for each category of games and two rows of
 * sums, and beside it the rating and a ring chart. One StatisticsChart owns the state; each row
 * has a ParameterStatistics that is given the chart and the row's number. Pressing a category's
 * row calls the chart, which can then change the rows and the ring through the elements bound
 * here. The colour arrays are indexed by category and tie each number in the table to its part of
 * the ring.
 */
#include "engine/art.h"
#include "engine/world.h"
#include "menus/back.h"
#include "menus/statistics/parameter_statistics.h"
#include "scenes/menu_scenes.h"
#include "state/seats.h"

namespace Tessavon {
namespace {

constexpr float rowHeight = 84;
constexpr float rowGap = 10;
// Used by the head and by the rows alike; the columns line up only because both take the same
// widths.
constexpr float numberWidth = 146;
constexpr float shareWidth = 176;
constexpr float ringSize = 460;
constexpr ui::TextStyle nameText = theme::body.sized(32);
constexpr ui::TextStyle numberText = theme::body.bold().centred();
constexpr ui::TextStyle headText = theme::body.sized(28).colored(theme::muted).centred();

/// The shades of each category in the ring.
constexpr PerCategory<Color> winColors{Color::hex(0xB9C9B0), Color::hex(0xD3EB8A), Color::hex(0x9BD36A),
                                       Color::hex(0x5FAE4B), Color::hex(0x2F8443), Color::hex(0x2F8443),
                                       Color::hex(0x45B8A4)};
constexpr PerCategory<Color> defeatColors{Color::hex(0xCDB5AE), Color::hex(0xFFC59A), Color::hex(0xFF9670),
                                          Color::hex(0xE5604A), Color::hex(0xB5362F), Color::hex(0xB5362F),
                                          Color::hex(0xB9588C)};

// All rows share this gap and padding, so that cells of equal width stand exactly below each
// other.
ui::Element& addRow(ui::Element& table, std::string name, const ui::Look& look) {
    return ui::plate(table, std::move(name), look).height(rowHeight).row(12).pad(theme::gap, 0);
}

void addHead(ui::Element& table) {
    ui::Element& head = addRow(table, "Head", theme::ghost).height(50);
    // Takes the space that the growing name takes in the rows below, which pushes the captions
    // over their numbers.
    ui::spacer(head);
    for (const char* key : {"Statistics.Games", "Statistics.Wins", "Statistics.Defeats"})
        label(head, key, headText).width(numberWidth);
    label(head, "Statistics.Share", headText).width(shareWidth);
}

// The texts start empty and are bound to the row's component. The order has to match the captions
// in addHead.
void addNumbers(ui::Element& element, ParameterStatistics& row) {
    ui::text(element, {}, numberText).named("Games").width(numberWidth).bind(row.AllGamesText);
    ui::text(element, {}, numberText).named("Wins").width(numberWidth).bind(row.WinText);
    ui::text(element, {}, numberText).named("Defeats").width(numberWidth).bind(row.DefeatText);
    ui::text(element, {}, numberText.sized(32)).named("Share").width(shareWidth).bind(row.PercentText);
}

/// A stroke under a number, in the shade of its part of the ring.
ui::Element& addSwatch(const ui::Text& number, Color shade) {
    // Hangs on the number's own element, so it follows the number and takes no place among the
    // cells of the row.
    return ui::plate(number.element(), "Swatch", ui::Look::flat(shade, 4))
        .at(anchor::bottom, {0, -6})
        .size(64, 8);
}

// The category is at once the name of the row, the value its press reports and the index of its
// colours. The stars tell the computer's levels apart, which share one caption.
void addCategoryRow(ui::Element& table, StatisticsChart& chart, int category, const char* icon,
                    const char* key, int stars = 0) {
    ui::Element& element = addRow(table, "Row" + std::to_string(category), theme::well);
    ui::pressable(element, [&chart, category] { chart.SetActivParameters(category); });
    auto& row = element.object().add<ParameterStatistics>(chart, category);
    // Collects the parts that change their look with the row. Each call appends a slot to
    // imageInfo and binds it at once, so no reference is held when the next slot is added.
    const auto fading = [&](ui::Element& part) { part.bind(row.imageInfo.emplace_back()); };

    ui::Element& box =
        ui::plate(element, "Box", {theme::ink, theme::ink, theme::button.border, 12, 3}).size(48);
    ui::icon(box, "confirm", 36, theme::gold).named("Tick").bind(row.ActivPar);
    ui::Element& name = element.child("Name").grow().row(8).pad(4, 0);
    fading(ui::icon(name, icon, 40));
    fading(label(name, key, nameText));
    for (int star = 0; star < stars; ++star)
        fading(ui::icon(name, "star", 28, theme::gold));
    addNumbers(element, row);
    // addNumbers has to run first, since it binds WinText and DefeatText, which are followed here.
    fading(addSwatch(*row.WinText, winColors[category]));
    // Games on a shared device get no swatch for defeats, so the imageInfo of that row has one
    // entry less than its other parts would suggest.
    if (category != GameCategory::SharedDevice) fading(addSwatch(*row.DefeatText, defeatColors[category]));
}

void addSummaryRow(ui::Element& table, StatisticsChart& chart, int number, const char* key,
                   const ui::Look& look) {
    ui::Element& element = addRow(table, "Row" + std::to_string(number), look);
    label(element, key, theme::body.bold().colored(theme::gold)).grow();
    // Summary rows have numbers only: they cannot be pressed, and nothing here binds ActivPar or
    // adds to imageInfo. Code in ParameterStatistics that uses those has to allow for such rows.
    addNumbers(element, element.object().add<ParameterStatistics>(chart, number));
}

void addTable(ui::Element& parent, StatisticsChart& chart) {
    ui::Element& table = ui::panel(parent, "Table").grow().column(rowGap).pad(30, 26);
    addHead(table);
    addCategoryRow(table, chart, GameCategory::SharedDevice, "people", "Statistics.SharedDevice");
    // Level 0 becomes category AgainstComputer + 0 with one star, level 1 the next category with
    // two stars, and so on. The categories of the levels must therefore follow each other without
    // a gap.
    for (int level = 0; level < computerLevelCount; ++level)
        addCategoryRow(table, chart, GameCategory::AgainstComputer + level, "computer", "Statistics.Computer",
                       level + 1);
    addCategoryRow(table, chart, GameCategory::Online, "online", "Statistics.Online");
    addSummaryRow(table, chart, ParameterStatistics::SwitchedOnRow, "Statistics.Ticked", theme::chosen);
    addSummaryRow(table, chart, ParameterStatistics::AllGamesRow, "Statistics.All", theme::ghost);
}

void addRing(ui::Element& parent, StatisticsChart& chart) {
    const Sprite band = engine::art("ring");
    ui::Element& ring = ui::image(parent, band, theme::ink).named("Ring").size(ringSize);
    // All layers are the same band in the same place, so the order decides what is seen. Defeats
    // are laid from the last category to the first, which puts category 0 on top of them, and the
    // wins then go over all defeats.
    for (int layer = gameCategoryCount - 1; layer >= 0; --layer)
        ui::image(ring, band, defeatColors[layer]).bind(chart.DefeatGames[layer]);
    // The colour follows the category, but the slot counts backwards: with 7 categories, category
    // 0 goes to WinGames[6] and category 6 to WinGames[0]. DefeatGames is not reversed, so whoever
    // fills the layers has to treat the two arrays differently.
    for (int category = 0; category < gameCategoryCount; ++category)
        ui::image(ring, band, winColors[category]).bind(chart.WinGames[gameCategoryCount - 1 - category]);
    ui::image(ring, engine::art("ring_rim"));

    // Half as wide as the ring, 230 of 460, so that the number and its caption stay within the
    // hole.
    ui::Element& middle = ring.child("Middle").at(anchor::centre).width(ringSize / 2).column();
    ui::text(middle, {}, theme::title).bind(chart.gamesText);
    label(middle, "Statistics.Games", headText);
}

// Only the number is bound; the heading and the trophy stay as they are built.
void addRating(ui::Element& parent, StatisticsChart& chart) {
    ui::Element& rating = parent.child("Rating").column(0, ui::Align::Start, ui::Align::Centre);
    label(rating, "Statistics.Rating", theme::heading);
    ui::Element& value = rating.child("Value").row(theme::gap);
    ui::icon(value, "trophy", 72, theme::gold);
    ui::text(value, {}, theme::title.sized(88)).bind(chart.Rating);
}

} // namespace

void buildStatisticsScene() {
    auto& chart = engine::world().objects.create("StatisticsChart").add<StatisticsChart>();
    const ScreenFrame frame = screenFrame("Statistics", "Statistics.Title", StatisticsChart::Back);
    // The back key is tied to the same function as the button in the header, so both ways out do
    // the same. The other pages use addBackKey for this.
    frame.canvas.object().add<Back>().events.add(StatisticsChart::Back);
    ui::Element& panels = frame.content.child("Panels").at(anchor::centre).width(1840);
    // row() returns the panels themselves, so the layout is set before the first child is added.
    // The table grows into whatever the 560 of the chart's panel leaves of the 1840.
    addTable(panels.row(theme::gap, ui::Align::Start, ui::Align::Stretch), chart);

    ui::Element& side = ui::panel(panels, "Chart").width(560).pad(theme::margin, 26);
    addRating(side.column(theme::gap, ui::Align::Centre, ui::Align::Centre), chart);
    addRing(side, chart);
    label(side, "Statistics.Hint", theme::note.centred());
}

} // namespace Tessavon
