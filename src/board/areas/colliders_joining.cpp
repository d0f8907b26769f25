/*
 * Joins the pieces of a card being laid to the areas they touch, then undoes those joins or makes
 * them final. Contacts drive it: a placed neighbour is absorbed through AddCollider, while an
 * unplaced one makes the new card merge its own pieces through absorbSibling. Both routes end in
 * takeOver, which copies features, pictures and paths and switches the other piece off. Until
 * ResetConstantCollider or commit is called, collisiones holds what can still be given back.
 */
#include "board/areas/colliders.h"
#include "board/card.h"
#include "board/turn_controller.h"
#include "state/base.h"

#include <fmt/format.h>

namespace Tessavon {
namespace {

void reportContact(std::string_view fault, bool lasting, Vec3 position) {
    TurnController::ErrorText(fmt::format(
        "{} ({}) {},{}", fault, lasting ? "OnTriggerStay2D" : "OnTriggerEnter2D", position.x, position.y));
}

// Outlines are relative to their object, so each path is converted from the source's pose to the
// target's; copied as it is, it would land in the wrong place on the board.
void copyPaths(const engine::PolygonCollider& from, engine::PolygonCollider& to) {
    const engine::Pose source = from.object().pose();
    const engine::Pose target = to.object().pose();
    for (const engine::Outline& path : from.paths())
        to.addPath(path.reframed(source, target));
}

} // namespace

// By the table of layers, a piece meets only markers and pieces of its own kind.
void Colliders::onContactBegin(engine::Collider& other) {
    if (auto* marker = other.object().find<Trigger>()) return addOpenEdge(*marker);
    if (!selectioncollider) meet(other.object().get<Colliders>(), false);
}

// Markers need no watching here: whatever lets one forget a piece also makes their contact begin anew.
void Colliders::onContactStay(engine::Collider& other) {
    if (other.object().layer() != object().layer()) return;
    auto& piece = other.object().get<Colliders>();
    if (!selectioncollider) return meet(piece, true);
    if (Base.Stages == Stage::CheckCard) repairMissedJoin(piece);
}

void Colliders::onContactEnd(Ref<Object> other) {
    if (!other) {
        std::erase(trigs, nullptr);
    } else if (auto* marker = other->find<Trigger>()) {
        // Another piece may have claimed the marker meanwhile, so the link is cut only while it
        // still points here.
        if (marker->TouchCollider == this) marker->TouchCollider = nullptr;
        trigs.remove(marker);
    }
}

void Colliders::meet(Colliders& other, bool lasting) {
    if (!other.selectioncollider) return controller().Newcard->AddCollider(object().layer());
    if (collisiones.contains(&other))
        return reportContact("AddColliders selectioncollider = true", lasting, object().position());
    if (lasting) reportContact("AddColliders", lasting, object().position());
    AddCollider(other);
}

void Colliders::repairMissedJoin(Colliders& other) {
    const List<Ref<Colliders>> beingLaid = controller().Newcard->areas();
    if (beingLaid.contains(&other)) return;
    TurnController::ErrorText("No touch " + object().name() + " / " + positionText(object().position()));
    // AddCollider ignores an unplaced piece, so the flag has to be set first or the repair would
    // do nothing.
    other.selectioncollider = true;
    AddCollider(other);
    // A piece outside the new card has no placement in progress, so its join is made final at
    // once.
    if (!beingLaid.contains(this)) commit();
}

void Colliders::AddCollider(Colliders& collision) {
    if (!collision.selectioncollider) return;
    // Figures come along only here, with a placed area; addOnce keeps one that is already listed
    // from counting twice in the majority.
    for (const Ref<Gamer>& figure : collision.gamer)
        gamer.addOnce(figure);
    takeOver(collision, collision.animals, collision.spritecollider);
}

// The sibling's lists mix its own part with what it absorbed, so each is taken over from its source.
void Colliders::absorbSibling(Colliders& sibling) {
    absorbOwnPartOf(sibling);
    // If the sibling holds placed area X and sibling C, X comes over whole with its figures and C
    // with its printed part only. Whatever this piece already holds is skipped, or its features
    // and paths would count twice.
    for (const Ref<Colliders>& absorbed : sibling.collisiones) {
        if (collisiones.contains(absorbed)) continue;
        if (absorbed->selectioncollider)
            AddCollider(*absorbed);
        else
            absorbOwnPartOf(*absorbed);
    }
}

void Colliders::absorbOwnPartOf(Colliders& sibling) {
    sibling.keepOwnPathOnly();
    takeOver(sibling, sibling.AnimalsCollider, sibling.SpriteCollider);
}

void Colliders::takeOver(Colliders& other, const Features& features, const Pictures& pictures) {
    collisiones.push_back(other);
    // Moves in step with collisiones: after two joins the list has entries 0 and 1 and collis is
    // 1. An entry beyond collis was not made by a join, and releaseAbsorbed reports it.
    ++collis;
    addFeatures(features);
    spritecollider.insert(spritecollider.end(), pictures.begin(), pictures.end());
    copyPaths(*other.polOriginal, *polOriginal);
    copyPaths(*other.polHidden, *polHidden);
    calculation = false;
    other.object().setActive(false);
}

// Setting the path always counts as a change of shape, so every contact begins anew.
void Colliders::keepOwnPathOnly() {
    polOriginal->setPaths({ownPath_});
    polHidden->keepPaths(0);
}

// Rebuilds the printed state from ownPath_, AnimalsCollider and SpriteCollider. Clearing the
// figures loses none, since the absorbed areas keep their own lists and are switched on again at
// the end.
void Colliders::ResetConstantCollider() {
    keepOwnPathOnly();
    gamer.clear();
    animals.clear();
    ResetAnimals();
    addFeatures(AnimalsCollider);
    spritecollider = SpriteCollider;
    trigs.clear();
    comptestscore = 0;
    calculation = false;
    releaseAbsorbed();
}

void Colliders::releaseAbsorbed() {
    for (int index = 0; index < collisiones.count(); ++index) {
        collisiones[index]->object().setActive(true);
        if (index > collis) TurnController::ErrorText("Error Collisiones != null");
    }
    collisiones.clear();
    collis = -1;
}

void Colliders::commit() {
    // Destroying the absorbed pieces rules out any later reset of this placement. Their references
    // elsewhere, as in the card's ConstantCollider, must be tested before use from then on.
    for (const Ref<Colliders>& absorbed : std::exchange(collisiones, {}))
        absorbed->object().destroy();
    collis = -1;
    selectioncollider = true;
    calculation = false;
}

} // namespace Tessavon
