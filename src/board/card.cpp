/*
 * Runs a card through its placement: taps turn it or set a figure, its pieces are reset before
 * each turn, and touching pieces of one kind are merged. ConstantCollider keeps the printed order,
 * in which an earlier piece absorbs later ones; resets and merging both rely on that. While
 * settings is true the card is still being laid, and markPlaced ends this. After that, absorbed
 * pieces may have been destroyed, so later code tests each reference.
 */
#include "board/card.h"

#include "board/turn.h"
#include "board/turn_controller.h"
#include "board/tutorial.h"
#include "state/base.h"

namespace Tessavon {
namespace {

/// A little beyond the card's border, which the turn icon and the figures overhang.
constexpr float tapReach = 0.7F;

} // namespace

bool Card::has(FeatureTag tag) const {
    return std::ranges::any_of(features, [tag](const Ref<Feature>& feature) { return feature->tag == tag; });
}

// Leaves out destroyed pieces and those switched off by a join, so each joined area appears once,
// through the piece that absorbed the others.
List<Ref<Colliders>> Card::areas() const {
    List<Ref<Colliders>> shown;
    for (const Ref<Colliders>& piece : ConstantCollider)
        if (piece && piece->object().active()) shown.push_back(piece);
    return shown;
}

void Card::onEnable() {
    updates_ = Base.UpdateAll.subscribe([this] { UpdateCard(); });
}

void Card::UpdateCard() {
    if (settings) {
        onClick();
        // The turn icon appears only if the card fits in more than one orientation.
        IconRotation->setActive(rLenght > 1 && Base.Stages == Stage::LayCard);
    }
    if (Base.Stages == Stage::RecordMove && !controller().LoadAnim) {
        for (const Ref<SpriteColl>& picture : SpriteColliders)
            picture->object().setLayer(Layer::inert);
    } else if (Base.Stages == Stage::FinalScoring && !controller().LoadAnim) {
        for (const Ref<Colliders>& piece : areas())
            piece->object().setLayer(Layer::inert);
    } else if (Base.Stages == Stage::StartTurn && controller().Newcard != this) {
        // By the start of a turn, every card but the newest should be placed. Pieces still
        // unplaced are reported and then marked, since AddCollider would otherwise ignore them.
        placeStrayPieces();
    }
}

void Card::placeStrayPieces() {
    for (const Ref<Colliders>& piece : ConstantCollider) {
        if (!piece || piece->selectioncollider) continue;
        const Object& stray = piece->object();
        TurnController::ErrorText("Reset Fix " + stray.name() + " / " + positionText(stray.position()));
    }
    markPlaced();
}

// Sets the flags only; unlike commit, it does not destroy what the pieces have absorbed.
void Card::markPlaced() {
    for (const Ref<Colliders>& piece : ConstantCollider)
        if (piece) piece->selectioncollider = true;
    settings = false;
}

void Card::showAllPaths() {
    for (const Ref<Colliders>& area : areas())
        area->ResetPolygon();
}

void Card::onClick() {
    const std::optional<Vec3> tap = click_.within(position(), tapReach);
    if (!tap || !localPersonToMove()) return;
    if (Base.Stages == Stage::SetFigure) {
        playTapSound();
        if (tutorialAllows(TutorialStep::chooseFigure)) setGamer(*tap);
    } else if (Base.Stages == Stage::LayCard && rLenght > 1) {
        playTapSound();
        if (tutorialAllows(TutorialStep::turnCard)) Rot();
        // Runs even when the tutorial has just refused the turn.
        advanceTutorialAt(TutorialStep::turnCard);
    }
}

void Card::RotStartSet() {
    if (!settings) return;
    // The tap that brought the card here from next door must not also turn it.
    click_.cancel();
    rLenght = static_cast<int>(std::ranges::count(rot, true));
    resetPiecesOrReport();
    // If only orientations 1 and 3 fit, rLenght is 2 and the card starts at 1. With a count above
    // zero, find cannot run off the end.
    if (rLenght > 0) turnTo(static_cast<int>(std::ranges::find(rot, true) - rot.begin()));
}

void Card::Rot() {
    // The joins belong to the old orientation and have to be undone before the card turns, or the
    // absorbed paths would turn with it.
    resetPiecesOrReport();
    // From r = 3 with orientations 1 and 3 allowed, it tries 0 and then takes 1. The last step
    // comes back to r itself, so a sole orientation is set again after the reset.
    for (int turns = 1; turns <= rotationCount; ++turns)
        if (const int next = (r + turns) % rotationCount; rot[next]) return turnTo(next);
}

// Meant for a card not yet committed: the references are used untested, and a commit may have
// destroyed some pieces.
void Card::resetPieces() {
    for (const Ref<Colliders>& piece : ConstantCollider) {
        piece->object().setActive(true);
        piece->ResetConstantCollider();
    }
}

// A piece is only ever absorbed by an earlier one, whose reset has shown it again by the time it is reached.
void Card::resetPiecesOrReport() {
    for (const Ref<Colliders>& piece : ConstantCollider) {
        if (!piece->object().active()) TurnController::ErrorText("No activ " + piece->object().name());
        piece->object().setActive(true);
        piece->ResetConstantCollider();
    }
}

void Card::AddCollider(int lay) {
    const auto shownOnLayer = [lay](const Ref<Colliders>& piece) {
        return piece && piece->object().active() && piece->object().layer() == lay;
    };
    for (int first = 0; first < ConstantCollider.count(); ++first) {
        const Ref<Colliders>& piece = ConstantCollider[first];
        if (!shownOnLayer(piece)) continue;
        for (int later = first + 1; later < ConstantCollider.count(); ++later) {
            // The sibling is tested afresh each time, because an earlier absorption may have
            // switched it off. After each join the piece has more paths, so later siblings are
            // compared with the enlarged shape.
            const Ref<Colliders>& sibling = ConstantCollider[later];
            if (shownOnLayer(sibling) && piece->polOriginal->touches(*sibling->polOriginal))
                piece->absorbSibling(*sibling);
        }
    }
}

bool Card::CheckFreeCell(Trigger& freeTrig) {
    for (const Ref<Colliders>& piece : ConstantCollider) {
        // A hut area lies over its rivers, but it is the river that a side shows.
        if (!piece || piece->typecollider == AreaKind::Hut) continue;
        if (!piece->polOriginal->touches(*freeTrig.shape)) continue;
        // The link is recorded on both sides: the piece gains an open edge and the marker learns
        // which kind borders it. The first touching piece settles it, and false means that none
        // touched.
        piece->addOpenEdge(freeTrig);
        freeTrig.trig = piece->typecollider;
        return true;
    }
    return false;
}

} // namespace Tessavon
