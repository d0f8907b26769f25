/*
 * Places a marker with an arrow over a figure and shows through both whether `click` has chosen
 * it. The marker refers to the figure and its area, and sets the figure's size through
 * `DestroyGamer`.
 */
#include "board/figures/remuve_gamers.h"

#include "board/drawing_order.h"
#include "board/turn.h"
#include "engine/art.h"
#include "engine/world.h"
#include "state/base.h"

namespace Tessavon {
namespace {

constexpr Vec3 aboveFigure{0, 0.1F, 0};
/// The arrow hovers over the figure's head, so that the figure stays in sight.
constexpr Vec3 arrowOffset{0, 0.2F, 0};
constexpr float arrowSize = 0.28F;

} // namespace

RemuveGamers& RemuveGamers::create(Gamer& figure, Colliders& area) {
    Object& object =
        engine::world().objects.create("RemuveGamer").setPosition(figure.position() + aboveFigure);
    auto& marker = object.add<RemuveGamers>();
    marker.gamer = figure;
    marker.TouchCollider = area;
    // The arrow is hidden on the computer's turn, but the marker exists all the same.
    marker.Icon = object.addChild("Icon").setLocalPosition(arrowOffset).setActive(!computerToMove());
    marker.Icon->add<engine::SpriteRenderer>(engine::art("markers/take_back", arrowSize), DrawingOrder::sign);
    marker.Icon->add<engine::SpriteRenderer>(engine::art("markers/take_back_icon", arrowSize),
                                             DrawingOrder::sign, seatColor(Base.gamerplay));
    return marker;
}

void RemuveGamers::dismiss() {
    // Without this a chosen figure would keep its enlarged scale of 1.5.
    gamer->DestroyGamer(FigureAnimation::Unpick);
    object().destroy();
}

void RemuveGamers::onFrame() {
    const bool choosing = Base.Stages == Stage::TakeBack;
    // Repeating this each frame only sets the same target again. Outside the stage it must not
    // run, or it would override the size set by another animation.
    if (choosing) gamer->DestroyGamer(click ? FigureAnimation::Pick : FigureAnimation::Unpick);
    Icon->setLocalScale({1, choosing && click ? -1 : 1, 1});
}

} // namespace Tessavon
