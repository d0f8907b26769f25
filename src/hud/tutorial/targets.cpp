/*
 * Turns things of the interface and the board into areas on the screen, or into nothing when they
 * cannot be pointed at. Board targets pass through `boardTarget`, which projects a point with the
 * main camera and rejects an area that is cut by the screen's edge or lies under the interface.
 * Interface targets pass through `panelTarget`, which does not test for overlap. Nothing is
 * remembered between calls, so callers ask again whenever the view may have moved.
 */
#include "hud/tutorial/targets.h"

#include "board/card.h"
#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/camera.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "flow/game.h"

namespace Tessavon {
namespace {

namespace ui = engine::ui;
using engine::Rect;

/// Of a figure's spot or a feature, in cells.
constexpr float spotSize = 0.34F;

// Cutting leaves an area unchanged only if it lies wholly on the screen.
bool onScreen(const Rect& area) {
    return area.cutTo({{}, engine::screen().size()}) == area;
}

bool covers(const ui::Element& element, const Rect& area) {
    const bool opaque = element.solid || element.object().find<ui::Control>();
    if (opaque && element.screenArea().overlaps(area)) return true;
    // The children are searched even if the element itself is see-through or lies elsewhere, as a
    // plain container may hold a button over the area.
    return std::ranges::any_of(ui::shownChildren(element),
                               [&](const ui::Element* child) { return covers(*child, area); });
}

std::optional<Target> boardTarget(Vec2 centre, float size, bool round) {
    const engine::Camera& camera = *Base.MainCamera;
    // The size becomes pixels at the camera's present zoom: a spot of 0.34 at 100 pixels per unit
    // is 34 pixels wide.
    const Rect area = Rect::around(camera.toScreen(centre), Vec2(size * camera.pixelsPerUnit()));
    const auto coversIt = [&](const ui::Element* canvas) { return covers(*canvas, area); };
    if (!onScreen(area) || std::ranges::any_of(ui::layOutCanvases(), coversIt)) return std::nullopt;
    return Target{area, round};
}

bool personIsAt(Stage stage) {
    return Base.Stages == stage && localPersonToMove();
}

} // namespace

std::optional<Target> panelTarget(const ui::Element& panel) {
    if (!panel.object().active()) return std::nullopt;
    // The layout has to run before the panel's area is read, or the area could be that of an
    // earlier layout.
    ui::layOutCanvases();
    return onScreen(panel.screenArea()) ? std::optional(Target{panel.screenArea()}) : std::nullopt;
}

std::optional<Target> buttonTarget(const ui::Element& button) {
    const std::optional<Target> target = panelTarget(button);
    if (!target || !button.get<ui::Control>().interactable) return std::nullopt;
    return Target{.area = target->area, .round = true};
}

std::optional<Target> cellTarget(Vec2 cell) {
    return boardTarget(cell, 1, false);
}

std::optional<Target> fittingCellTarget() {
    if (!personIsAt(Stage::LayCard) || Base.Game->Newcard) return std::nullopt;
    List<Ref<FreeCell>> cells = FreeCell::all();
    std::erase_if(cells, [](const Ref<FreeCell>& cell) { return !cell->comformity; });
    // Sorted by distance, so the first cell that gives a target is also the nearest one in view.
    std::ranges::stable_sort(cells, {}, [](const Ref<FreeCell>& cell) {
        return BaseState::Distance(cell->position(), {Base.posCam, 0});
    });
    for (const Ref<FreeCell>& cell : cells)
        if (auto target = cellTarget(cell->position())) return target;
    return std::nullopt;
}

std::optional<Target> turnableCardTarget() {
    const Ref<Card>& card = Base.Game->Newcard;
    const bool turns = personIsAt(Stage::LayCard) && card && card->rLenght > 1;
    return turns && tutorialAllows(TutorialStep::turnCard) ? cellTarget(card->position()) : std::nullopt;
}

std::optional<Target> figureSpotTarget() {
    const Ref<Card>& card = Base.Game->Newcard;
    // Relies on a drawn card being there at `SetFigure`. The stage is tested first, so the card is
    // not touched at other stages.
    if (!personIsAt(Stage::SetFigure) || card->nombergamer != Card::noFigure) return std::nullopt;
    for (const Ref<Gamer>& offer : card->selectgamer) {
        if (!offer) continue;
        // A spot that is covered or off the screen does not end the search; the next offer is
        // tried.
        if (auto target = boardTarget(offer->position(), spotSize, true)) return target;
    }
    return std::nullopt;
}

std::optional<Target> crystalTarget() {
    if (!Base.Game->Newcard) return std::nullopt;
    for (const Ref<Feature>& feature : Base.Game->Newcard->features)
        if (feature->tag == FeatureTag::Crystal)
            return boardTarget(feature->object().position(), spotSize, true);
    return std::nullopt;
}

} // namespace Tessavon
