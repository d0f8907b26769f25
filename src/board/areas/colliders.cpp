/*
 * Builds an area piece's collision shape and sorts its outlines by whether a new card can still
 * meet them. The enabled `polOriginal` holds those that can, the disabled `polHidden` the rest,
 * and both together are the full shape. The open-edge markers in `trigs` decide between the two.
 * `Base.UpdateCollider` starts the sorting once a card is settled, and `ResetPolygon` undoes it.
 */
#include "board/areas/colliders.h"

#include "board/cells/free_cell.h"
#include "board/turn_controller.h"
#include "state/base.h"

// An area piece's shape and its open edges.

namespace Tessavon {
namespace {

std::string pieceName(AreaKind kind) {
    switch (kind) {
    case AreaKind::Forest: return "Forest";
    case AreaKind::River: return "River";
    case AreaKind::Field: return "Field";
    default: return "HutArea";
    }
}

} // namespace

Colliders& Colliders::create(Object& card, const PieceTemplate& original) {
    Object& object = card.addChild(pieceName(original.kind)).setLayer(layerOf(original.kind));
    auto& piece = object.add<Colliders>(original);
    piece.polOriginal = object.add<engine::PolygonCollider>(piece.ownPath_);
    piece.polHidden = object.add<engine::PolygonCollider>();
    piece.polHidden->setEnabled(false);
    // The figure's spot is a child of the card, not of the piece, so it is placed in the card's
    // coordinates. It stays unset for a piece without a spot.
    if (original.spot) piece.posGamer = card.addChild("posGamer").setLocalPosition({*original.spot, 0});
    return piece;
}

Colliders::Colliders(const PieceTemplate& original)
    : typecollider(original.kind), typegamer(figureKindFor(original.kind)), ownPath_(original.outline) {}

List<engine::Outline> Colliders::allPaths() const {
    List<engine::Outline> paths = polOriginal->paths();
    paths.insert(paths.end(), polHidden->paths().begin(), polHidden->paths().end());
    return paths;
}

engine::Rect Colliders::bounds() const {
    const engine::Pose pose = object().pose();
    // Starts as a box of no size at the piece's own position, so that position is always inside,
    // and a piece without outlines still gives a valid box.
    engine::Rect box{pose.position(), pose.position()};
    for (const engine::Outline& path : allPaths()) {
        for (const Vec2 point : path.points()) {
            const Vec2 onBoard = pose.toWorld(point);
            box = box.joined({onBoard, onBoard});
        }
    }
    return box;
}

// The mean of the corners in board coordinates: (0,0), (2,0), (2,2) and (0,2) give (1,1) for a
// piece at the origin. An outline without points gives zero, which avoids a division by zero.
Vec2 Colliders::MidpointPath(const engine::Outline& Element) const {
    if (Element.points().empty()) return {};
    const engine::Pose pose = object().pose();
    Vec2 sum;
    for (const Vec2 point : Element.points())
        sum += pose.toWorld(point);
    return sum / static_cast<float>(Element.points().size());
}

void Colliders::addOpenEdge(Trigger& marker) {
    marker.TouchCollider = this;
    trigs.addOnce(marker);
}

void Colliders::onEnable() {
    updates_ = Base.UpdateCollider.subscribe([this] { UpdateCollider(); });
}

void Colliders::UpdateCollider() {
    if (Base.Stages == Stage::FinalScoring) finalScoring = true;
    // Stale markers go first, as `SimplifyPolygon` below relies on those that are left.
    if (Base.Stages == Stage::SetFigure) CheckTrig();

    const bool settled = Base.Stages == Stage::SetFigure || (Base.Stages == Stage::CheckCard && Base.io > 0);
    // `simplifyPolygon` stays set after the first pass, so further updates do no work until
    // `ResetPolygon` clears it.
    if (!settled || !selectioncollider || simplifyPolygon) return;
    if (!controller().load && !controller().LoadAnim) SimplifyPolygon();
}

// Drops markers that are gone and those that no longer touch the active shape; the second kind is
// logged. Only `polOriginal` is tested, which still has the full shape if nothing was hidden
// before.
void Colliders::CheckTrig() {
    std::erase_if(trigs, [this](const Ref<Trigger>& marker) {
        if (!marker) return true;
        if (polOriginal->touches(*marker->shape)) return false;
        TurnController::ErrorText("No remove trig " + positionText(marker->object().position()) + " / " +
                                  object().name());
        return true;
    });
}

// Only a path beside a free cell can meet a new card, so an area of many cards needs few contacts.
void Colliders::SimplifyPolygon() {
    List<engine::Outline> active;
    List<engine::Outline> hidden;
    for (engine::Outline& path : allPaths())
        (bordersFreeCell(path) ? active : hidden).push_back(std::move(path));
    simplifyPolygon = true;
    // When `polHidden` was empty before, equal counts mean that there is nothing to hide, and the
    // colliders need no rebuilding.
    if (hidden.count() == polHidden->pathCount() && active.count() == polOriginal->pathCount()) return;
    polOriginal->setPaths(std::move(active));
    polHidden->setPaths(std::move(hidden));
}

bool Colliders::bordersFreeCell(const engine::Outline& path) const {
    // The outline's midpoint tells which cell it lies in. It borders a free cell if one step from
    // that cell, towards the marker's side, leads to it: from a free cell at (3,2), an offset of
    // (-1,0) gives (2,2), so outlines in (2,2) stay active.
    const Vec3 cell(cellOf(MidpointPath(path)), 0);
    return std::ranges::any_of(trigs, [cell](const Ref<Trigger>& marker) {
        // Without a marker or its free cell there is no telling, so the outline stays active. One
        // such entry keeps every outline of the piece active.
        if (!marker || !marker->freeCell) return true;
        return engine::samePosition(marker->freeCell->position() + sideOffset(marker->side), cell);
    });
}

void Colliders::ResetPolygon() {
    if (!std::exchange(simplifyPolygon, false)) return;
    // The hidden outlines must be merged back before the next line drops them from `polHidden`.
    polOriginal->setPaths(allPaths());
    polHidden->keepPaths(0);
    calculation = false;
}

} // namespace Tessavon
