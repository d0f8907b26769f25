#include "flow/scoring_queue.h"

#include "board/turn.h"
#include "board/turn_controller.h"
#include "board/tutorial.h"
#include "engine/world.h"
#include "flow/control_camera.h"
#include "state/settings.h"

#include <cmath>

namespace Tessavon {
namespace {

/// The share of the animation after which the points are paid.
constexpr float scoringMoment = 0.3F;
/// The share of it, around its middle, for which the board is at its darkest.
constexpr float darkShare = 0.5F;

/// The board darkens in the first quarter of the animation and brightens in the last.
float brightnessAt(float seconds, float duration) {
    if (seconds >= duration) return 1;
    const float fromMiddle = std::abs(seconds - duration / 2) / duration;
    return dimmedBrightness + std::clamp(fromMiddle - darkShare / 2, 0.0F, 1 - dimmedBrightness);
}

/// The trap or the boat that makes the area score now, or null.
const Feature* scorerOf(const Colliders& area) {
    return area.Clossed() ? area.ownTrapOrBoat() : nullptr;
}

Pictures picturesToLight(const Colliders& area) {
    const Feature* scorer = scorerOf(area);
    const bool trap = scorer && scorer->tag == FeatureTag::LittleTrap;
    return trap ? area.CheckAnimalsTrap(area.spritecollider) : area.spritecollider;
}

} // namespace

void ScoringQueue::queueFinishedAreas(const Card& card) {
    *this = {};
    for (const Ref<Colliders>& area : card.areas()) {
        area->calculation = false;
        area->CalculationPlayers();
        if (area->Clossed()) CardClossed.push_back(area);
    }
}

void ScoringQueue::queueFinalAreas(const List<Ref<Card>>& board) {
    *this = {};
    for (const Ref<Card>& card : board) {
        for (const Ref<Colliders>& area : card->areas()) {
            if (area->clossed) continue;
            if (area->closable())
                area->DestroyGamer();
            else if (area->occupied())
                CardClossed.push_back(area);
        }
    }
}

void ScoringQueue::animate(float duration) {
    if (!shown_) {
        showNext();
        timeanimation = engine::frameTime();
        return;
    }
    if (tutorialAt(TutorialStep::readScore)) return;
    timeanimation += engine::frameTime();
    controller().sizealpha = brightnessAt(timeanimation, duration);
    if (!scor && timeanimation > scoringMoment * duration) {
        playScoringSound(CardClossed.back()->typecollider);
        scoreNext();
        advanceTutorialAt(TutorialStep::scoreArea);
    }
    if (timeanimation > duration) dropNext();
}

void ScoringQueue::finishAtOnce() {
    while (!empty()) {
        if (!scor) scoreNext();
        dropNext();
    }
}

void ScoringQueue::showNext() {
    const Colliders& area = *CardClossed.back();
    shown_ = true;
    cardcol = picturesToLight(area);
    pickOut(cardcol, true);
    if (!Settings.LookClossed) return;
    const engine::Rect box = area.bounds();
    boardCamera().LookClossed(box.max.x, box.max.y, box.min.x, box.min.y);
}

void ScoringQueue::scoreNext() {
    Colliders& area = *CardClossed.back();
    scor = true;
    // The area will grow, so a trap or a boat keeps what it scored for the finished board.
    if (const Feature* scorer = scorerOf(area))
        scorer->object().get<SpecialProperties>().spritecollider = picturesToLight(area);
    area.Scoring();
}

void ScoringQueue::dropNext() {
    pickOut(cardcol, false);
    controller().sizealpha = 1;
    shown_ = scor = false;
    CardClossed.pop_back();
}

} // namespace Tessavon
