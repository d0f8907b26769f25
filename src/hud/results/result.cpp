/*
 * Settles the game on the first frame and then plays the results in timed steps: the backdrop
 * darkens, the board and rows grow, and the buttons and rating fade in. `animate` adds up the time
 * and calls the handler of the current step, which moves on through `begin`. Separately from the
 * steps, the scores of the rows that are large enough count up towards the ranking fixed in
 * `setUp`.
 */
#include "hud/results/result.h"

#include "engine/world.h"
#include "flow/game.h"
#include "hud/counting.h"
#include "hud/results/end_of_game.h"
#include "hud/seat_looks.h"
#include "services/ads/ads_controller.h"
#include "state/setting_player.h"
#include "state/statistics.h"

namespace Tessavon {

namespace {

/// The backdrop gains its opacity at 1 a second.
constexpr float backdropOpacity = 0.862F;
constexpr float stripOpacity = 0.5F;
/// The board and then each row take this long to grow.
constexpr float growingSeconds = 0.5F;

constexpr float slowestTotal = 30;
constexpr float slowestPart = 10;
constexpr float countingHaste = 2;

void scaleUp(Object& object, float share) {
    object.setLocalScale(Vec3{std::clamp(share, 0.0F, 1.0F)});
}

void closePause() {
    for (const auto& panel : {Base.Game->Pause, Base.Game->NativePause})
        if (panel) panel->setActive(false);
    Base.EditCamera = CameraGesture::Idle;
    // The board takes no input behind the results.
    Base.PauseGame = true;
}

} // namespace

// This still falls in the frame that ended the game, so closing the window cannot come in between.
void Result::onFirstFrame() {
    setUp();
}

void Result::onFrame() {
    if (Base.Stages != Stage::Results) return;
    animate();
    // Rows grow from the top down, so the first one not yet past half its size ends the loop.
    for (int row = 0; row <= Base.totalplay && PlayersEnd[row]->localScale().x > 0.5F; ++row)
        countUp(row);
}

void Result::setUp() {
    closePause();
    raitings = rankSeats();
    for (int row = 0; row < seatCount; ++row) {
        PlayersEnd[row]->setActive(row <= Base.totalplay);
        if (row <= Base.totalplay) fillRow(row);
    }
    begin(Step::Backdrop);

    const auto rated = settleGame(raitings);
    Imag->object().setActive(rated.has_value());
    if (!rated) return;
    // `settleGame` has already changed the rating, so the earlier value is found by taking the
    // change off again.
    showNumber(*ratingBefore, Statistics.Rating - rated->AddRating);
    showNumber(*ratingAfter, Statistics.Rating);
}

void Result::fillRow(int row) {
    const Raitings& rank = raitings[row];
    players[row].Name->text = SettingPlayer.namePlayer[rank.player];
    showPortrait(*players[row].Icon, rank.player);
    tintForSeat(*players[row].Color, rank.player);
    tintForSeat(*colorPartScore[row], rank.player, stripOpacity);
    // Places start at 1 and the badges at index 0.
    Rating[row]->sprite = SpriteRating[rank.place - 1];
    showNumber(*TextRating[row], rank.place);
}

void Result::animate() {
    times += engine::frameTime();
    switch (stages) {
    case Step::Backdrop: return darkenBackdrop();
    case Step::Rows: return growRows();
    case Step::FadeIn: return fadeIn();
    default: return;
    }
}

void Result::darkenBackdrop() {
    // The elapsed seconds serve as the opacity, so this step lasts about 0.86 seconds.
    object().get<engine::ui::Image>().color = Color::black().withAlpha(std::min(times, backdropOpacity));
    if (times <= backdropOpacity) return;
    begin(Step::Rows);
    // The step has already changed, so this is reached once.
    if (Base.Game->counts()) InterstitialAdsController::Instance()->Show(placeEndGame);
}

void Result::growRows() {
    const float grown = times / growingSeconds;
    scaleUp(*Leaderboard, grown);
    for (int row = 0; row < seatCount; ++row)
        scaleUp(*PlayersEnd[row], grown - static_cast<float>(row + 1));
    // With three players `totalplay` is 2, so the step ends after 4 units, or 2 seconds, just when
    // the last row is full.
    if (grown <= static_cast<float>(Base.totalplay + 2)) return;
    begin(Step::FadeIn);
    // The buttons take input from the start of their fade, not from its end.
    But->takesPointer = true;
    if (Base.Game->NativeResults) Base.Game->NativeResults->setActive(true);
}

void Result::fadeIn() {
    But->opacity = Imag->opacity = std::min(times, 1.0F);
    if (times > 1) begin(Step::Done);
}

void Result::begin(Step next) {
    stages = next;
    // Each step measures its time from 0; a leftover value would make the next one skip ahead.
    times = 0;
}

void Result::countUp(int row) {
    IncreasingTheValue(score[row], raitings[row].score, slowestTotal, countingHaste);
    showNumber(*players[row].Score, score[row]);
    for (int kind = 0; kind < areaKindCount; ++kind) {
        IncreasingTheValue(PartScoreNow[row][kind], raitings[row].partScore[kind], slowestPart,
                           countingHaste);
        showNumber(*partScores[row].score[kind], PartScoreNow[row][kind]);
    }
}

} // namespace Tessavon
