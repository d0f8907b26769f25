/*
 * Lays out the table of final scores, unseen at first, and fills the references by which `Result`
 * reaches its parts. `addResultsPanel` puts `Result` on the backdrop, and then the headings, a row
 * for each seat and the footer are built, the rows and the footer binding their elements to its
 * fields. Scores start at "0", other texts and the pictures blank. Headings and rows line up
 * because both take their widths and side padding from the same constants.
 */
#include "flow/game.h"
#include "hud/ad_panels.h"
#include "hud/results/result.h"
#include "menus/buttons.h"
#include "scenes/game/interface.h"
#include "services/ads/native_ads_google.h"

namespace Tessavon {

namespace {

constexpr float boardWidth = 1560;
constexpr float rowHeight = 84;
constexpr float badgeSize = 64;
// Four parts of 190 and a total of 170 take 930 units of a row. The names grow into what is left,
// so widening a part narrows them.
constexpr float partWidth = 190;
constexpr float totalWidth = 170;
constexpr float rowPadding = 16;

struct AreaColumn {
    const char* icon;
    const char* titleKey;
};

// The order must be that of the parts in a `partScores` entry: `addRow` sets the figures out in
// that order, with nothing but their position to tie them to these headings.
constexpr Array<AreaColumn, areaKindCount> areaColumns{
    {"forest", "Hud.Forests"}, {"river", "Hud.Rivers"}, {"field", "Hud.Fields"}, {"hut", "Hud.Waters"}};

// Gives a badge for each place, counted from 0: the medals for 0 to 2, then copies of the plain
// round one until there are `seatCount`. With six seats, 3 to 5 are plain.
List<Sprite> placeBadges() {
    const auto badge = [](const ui::Look& look) { return ui::boxSprite(look, Vec2{badgeSize}); };
    List<Sprite> badges{badge(theme::goldMedal), badge(theme::silverMedal), badge(theme::bronzeMedal)};
    badges.resize(seatCount, badge(theme::button.round()));
    return badges;
}

void addHeadings(ui::Element& board) {
    auto& row = board.child("Headings").height(56).row().pad(rowPadding, 0);
    label(row, "Hud.Results", theme::heading.sized(54)).grow();
    for (const AreaColumn& area : areaColumns) {
        auto& cell = row.child(area.icon).width(partWidth).row(8, ui::Align::Centre);
        ui::icon(cell, area.icon, 36, theme::muted);
        label(cell, area.titleKey, theme::body.sized(29).colored(theme::muted));
    }
    label(row, "Hud.Total", theme::body.sized(29).bold().centred().colored(theme::gold)).width(totalWidth);
}

void addRow(ui::Element& board, Result& result, int index) {
    auto& row = ui::plate(board, "Row" + std::to_string(index))
                    .height(rowHeight)
                    .row()
                    .pad(rowPadding, 0)
                    .bind(result.PlayersEnd[index]);
    // At scale 0 the row exists and can be filled but shows nothing, until its scale is raised
    // through `PlayersEnd`.
    row.object().setLocalScale(Vec3{0});
    Players& player = result.players[index];

    auto& who = row.child("Who").grow().row(theme::gap);
    auto& badge = ui::image(who, {}).named("Badge").size(badgeSize).bind(result.Rating[index]);
    ui::text(badge, {}, theme::body.bold().centred().outlined()).bind(result.TextRating[index]);
    addSeatPortrait(who, 74, player.Icon, player.Color);
    ui::text(who, {}, theme::body.sized(40).bold()).named("Name").grow().bind(player.Name);

    auto& strip = ui::plate(row, "Parts", ui::Look::flat(Color::grey(0.8F), 14)).height(60).row();
    strip.bind(result.colorPartScore[index]);
    // A light rim keeps the strip of a seat in the darkest colours apart from the panel.
    const Color clear = Color::hex(0, 0);
    ui::plate(strip, "Rim", {clear, clear, theme::cream.withAlpha(0.4F), 14, 2}).floating();
    for (auto& part : result.partScores[index].score)
        ui::text(strip, "0", theme::body.bold().centred().outlined()).width(partWidth).bind(part);
    const auto totalStyle = theme::body.sized(52).bold().centred().colored(theme::gold);
    ui::text(row, "0", totalStyle).size(totalWidth, rowHeight).bind(player.Score);
}

void addRating(ui::Element& footer, Result& result) {
    auto& display = footer.child("Rating").row(14).pad(rowPadding, 0).with<ui::Group>(0.0F).bind(result.Imag);
    ui::icon(display, "trophy", theme::iconSize, theme::gold);
    label(display, "Hud.Rating");
    ui::text(display, {}, theme::body.sized(40).colored(theme::muted)).bind(result.ratingBefore);
    ui::icon(display, "arrow_right", 36, theme::muted);
    ui::text(display, {}, theme::body.sized(44).bold().colored(theme::gold)).bind(result.ratingAfter);
}

// Both buttons have the same caption and handler, and `LoadRewerded` tells them apart by index.
// The second is bound under two of them, `AdOffer` and `AdButton`, so both lead to one element;
// its two icons stand for waiting and ready.
void addLookButtons(ui::Element& buttons) {
    auto& offer = buttons.object().add<LoadRewerded>();
    textButton(buttons, "LookAtBoard", "Hud.LookAtBoard", Buttons::ButLookMap, theme::button, "eye")
        .bind(offer.But[LoadRewerded::FreeButton]);
    auto& forAd =
        textButton(buttons, "LookForAd", "Hud.LookAtBoard", Buttons::ButLookMap, theme::button, "eye");
    forAd.bind(offer.But[LoadRewerded::AdOffer]).bind(offer.But[LoadRewerded::AdButton]);
    ui::icon(forAd, "clock", 40, theme::muted).bind(offer.Imag[LoadRewerded::Waiting]);
    ui::icon(forAd, "video", 40, theme::gold).bind(offer.Imag[LoadRewerded::Ready]);
}

void addFooter(ui::Element& board, Result& result) {
    auto& footer = board.child("Footer").row().pad(0, 8);
    addRating(footer, result);
    ui::spacer(footer);
    auto& buttons = footer.child("Buttons").row(theme::gap).with<ui::Group>(0.0F).bind(result.But);
    // The group starts out at 0, and buttons that cannot be seen yet must not react to a press.
    // This has to follow the line above, where `bind` fills `result.But`.
    result.But->takesPointer = false;
    addLookButtons(buttons);
    textButton(buttons, "Menu", "Hud.Menu", Buttons::ButMenu, theme::primaryButton, "home");
}

} // namespace

void addResultsPanel(ui::Element& canvas, Game& game) {
    // Fully transparent, yet it blocks: once the panel is shown, presses beside the leaderboard do
    // not reach what lies underneath.
    auto& backdrop = ui::image(canvas, {}, Color::black().withAlpha(0)).named("Results").blocking();
    auto& result = backdrop.hidden().bind(game.Results).object().add<Result>();
    result.SpriteRating = placeBadges();

    auto& board = ui::panel(backdrop, "Leaderboard").at(anchor::centre, {0, 50}).width(boardWidth);
    board.column(12).pad(theme::margin, 28).bind(result.Leaderboard).object().setLocalScale(Vec3{0});
    addHeadings(board);
    for (int row = 0; row < seatCount; ++row)
        addRow(board, result, row);
    addFooter(board, result);

    // Like the pause panel's ad, this one is a child of the canvas, so hiding the backdrop does
    // not hide it; it is shown by way of `game.NativeResults`.
    auto& ad = canvas.child("NativeResults").at(anchor::bottom, {0, theme::gap}).size(900, 140);
    addNativeAd(ad.bind(game.NativeResults).hidden().object(), ad);
}

} // namespace Tessavon
