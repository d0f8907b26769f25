/*
 * Deals the tips out one after another and lays the chosen one over the screen. The position is
 * kept in a service of the world, so each call of `nextTip` goes on from the one before, and
 * `openTip` only draws what it is given.
 */
#include "services/local/tips.h"

#include "engine/art.h"
#include "engine/world.h"
#include "state/statistics.h"

namespace Tessavon {
namespace {

constexpr Tip tips[] = {
    {"features/mushroom", "Ads.Forest.Headline", "Ads.Forest.Text"},
    {"features/crystal", "Ads.Crystal.Headline", "Ads.Crystal.Text"},
    {"features/tiger", "Ads.Tiger.Headline", "Ads.Tiger.Text"},
    {"features/fish", "Ads.Fish.Headline", "Ads.Fish.Text"},
    {"features/additional_gamer", "Ads.Hunter.Headline", "Ads.Hunter.Text"},
};

constexpr ui::Look meadow =
    ui::Look{Color::hex(0xB9CE78), Color::hex(0x7FA350), theme::gold, 0, 5, 14}.round();

struct TipTurn {
    // The number of games is read only when the service is made. `nextTip` wraps it: after 7 games
    // the first tip is 7 % 5 = 2, the tiger, and the next is the fish.
    std::size_t next = Statistics.NumberGamesAll();
};

} // namespace

const Tip& nextTip() {
    return tips[engine::world().service<TipTurn>().next++ % std::size(tips)];
}

Overlay& openTip(const Tip& tip) {
    Overlay& overlay = Overlay::open("Tip", "Ads.Title", 1300);
    ui::Element& body = overlay.sheet->child("Body").row(theme::margin).pad(theme::gap);
    ui::image(ui::plate(body, "Picture", meadow).size(320), engine::art(tip.picture)).inset(44);
    ui::Element& words = body.child("Words").grow().column(theme::gap);
    label(words, tip.headlineKey, theme::paragraph.sized(54).bold());
    label(words, tip.textKey, theme::paragraph.sized(40));
    return overlay;
}

} // namespace Tessavon
