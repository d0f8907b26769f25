/*
 * Takes figures from the pool, dresses them as an offer or as a seat's piece, and plays the
 * animations by which they change or go. `DestroyGamer` only sets targets for scale and opacity;
 * `UpdateGamer`, run by a signal while the figure is enabled, moves towards them frame by frame.
 * Once the time to leave is up, a figure with a target scale of 0 returns to the pool, and one
 * with another target is merely hidden. `clear` wipes the state of an earlier use, both on taking
 * and on giving back.
 */
#include "board/figures/gamer.h"

#include "board/drawing_order.h"
#include "board/pools.h"
#include "board/turn.h"
#include "cards/contact_layout.h"
#include "engine/art.h"
#include "engine/contacts/collider.h"
#include "engine/world.h"
#include "state/base.h"

namespace Tessavon {
namespace {

constexpr float offerWidth = 0.26F;
constexpr float loserScale = 0.9F;
constexpr float pickedScale = 1.5F;
constexpr float takenBackScale = 0.1F;
constexpr float takeBackSpeed = 1.5F;
constexpr float losingOpacity = 110.0F / 255;
constexpr float loserOpacity = 150.0F / 255;
constexpr float barelyFaded = 0.99F;
constexpr float slowFadeSpeed = 0.33F;

Sprite IconGamer(FigureKind kind, const char* variant, float width) {
    static const Array<std::string, 3> names{"figures/hunter", "figures/field_hunter", "figures/hut"};
    return engine::art(names[static_cast<int>(kind)] + variant, width);
}

} // namespace

// Hunters and field hunters draw on one supply; huts have their own. The result is a reference, so
// a caller can change the count through it.
int& supplyOf(FigureKind kind) {
    return (kind == FigureKind::Hut ? Base.FreeHut : Base.FreeGamer)[Base.gamerplay];
}

void Gamer::buildHunter(Object& object) {
    build(object, hunterTag, Layer::hunter);
}

void Gamer::buildHut(Object& object) {
    build(object, hutTag, Layer::hut);
}

void Gamer::build(Object& object, const char* tag, int layer) {
    // The scale starts at 0 while the target in `Pop` starts at 1, so a new figure grows to full
    // size in a third of a second at speed 3.
    object.setTag(tag).setLayer(layer).setLocalScale(Vec3(0));
    object.add<engine::CircleCollider>(figureRadius);
    auto& figure = object.add<Gamer>();
    figure.renderer_ = object.add<engine::SpriteRenderer>();
    figure.rim_ = object.add<engine::SpriteRenderer>(Sprite(), DrawingOrder::figure);
}

Gamer& Gamer::offer(FigureKind kind, int seat, Vec3 position) {
    Object& object = engine::world().pool.take(kind == FigureKind::Hut ? PoolId::Hut : PoolId::Hunter);
    auto& figure = object.setPosition(position).get<Gamer>();
    // A table that is set up anew in the middle of a frame may still send its figures away after they are
    // back in the pool, and such a figure must not leave the new table on that account.
    figure.clear();
    figure.gamerplay = seat;
    figure.showOffered(kind);
    return figure;
}

Gamer& Gamer::place(FigureKind kind, int seat, Vec3 position) {
    Gamer& figure = offer(kind, seat, position);
    figure.showChosen(kind);
    return figure;
}

void Gamer::showChosen(FigureKind kind) {
    // A field hunter is stored as a plain hunter; only its picture, chosen by `kind`, tells them
    // apart.
    gamer = kind == FigureKind::Hut ? FigureKind::Hut : FigureKind::Hunter;
    renderer_->sprite = IconGamer(kind, "", figureWidth);
    rim_->sprite = IconGamer(kind, "_rim", figureWidth);
    // The colour comes from the seat, so `gamerplay` has to be set before this call.
    renderer_->color = seatColor(gamerplay);
    renderer_->sortingOrder = DrawingOrder::figure;
}

void Gamer::showOffered(FigureKind kind) {
    gamer = FigureKind::Offered;
    renderer_->sprite = IconGamer(kind, "_spot", offerWidth);
    rim_->sprite = nullptr;
    renderer_->color = Color::white();
    renderer_->sortingOrder = DrawingOrder::offeredFigure;
}

void Gamer::DestroyGamer(FigureAnimation code) {
    switch (code) {
    case FigureAnimation::Withdraw: return size_.leave(0, size_.sizeTime);
    case FigureAnimation::Win:
    case FigureAnimation::Mark: return size_.popAndLeave();
    // The speed also sets the time to leave: at 0.75 the figure is hidden after 1.33 seconds,
    // although shrinking from 1 to 0.9 takes only 0.13.
    case FigureAnimation::Lose: fadeTo(losingOpacity, sizeAtime); return size_.leave(loserScale, Pop::gently);
    case FigureAnimation::PopAndFade: fadeTo(barelyFaded, slowFadeSpeed); return size_.popAndLeave();
    case FigureAnimation::ShowWinner: return fadeIn(1, 1);
    case FigureAnimation::ShowLoser: return fadeIn(loserOpacity, loserScale);
    case FigureAnimation::FadeOut: fadeOut(fadeSpeed); return size_.leave(1, size_.sizeTime);
    // Fading from full opacity takes one second at this speed, so the figure is invisible before
    // its 1.33 seconds are up.
    case FigureAnimation::Abandon: fadeOut(1); return size_.leave(loserScale, Pop::gently);
    case FigureAnimation::Pick: return size_.resize(pickedScale, Pop::gently);
    case FigureAnimation::Unpick: return size_.resize(1, Pop::gently);
    // The target is 0.1 and not 0, because 0 would send the figure back to the pool instead of
    // hiding it.
    case FigureAnimation::TakeBack: closeAnimal = true; return size_.leave(takenBackScale, takeBackSpeed);
    }
}

void Gamer::fadeTo(float opacity, float speed) {
    sizeA = opacity;
    sizeAtime = speed;
}

// Restarting the count gives a figure that was already leaving its full time again.
void Gamer::fadeOut(float speed) {
    fadeTo(0, speed);
    size_.timedestroygamer = 0;
}

// Replacing `size_` drops the order to leave and the time counted so far; otherwise a figure that
// had left earlier would be hidden again at once.
void Gamer::fadeIn(float opacity, float scale) {
    size_ = {.sizeX = scale, .sizeTime = size_.sizeTime};
    fadeTo(opacity, fadeSpeed);
    setOpacity(0);
    setShown(true);
}

// Switches the renderers only, so a hidden figure keeps its updates and `fadeIn` can bring it
// back.
void Gamer::setShown(bool shown) {
    renderer_->setEnabled(shown);
    rim_->setEnabled(shown);
}

void Gamer::onEnable() {
    updates_ = Base.UpdateAll.subscribe([this] { UpdateGamer(); });
}

void Gamer::UpdateGamer() {
    size_.Sizes(object());
    AlphaSize();
    if (!size_.timeIsUp()) return;
    // This is the target and not the current scale, so the exact comparison with 0 is reliable.
    if (size_.sizeX == 0)
        Remuve();
    else
        hide();
}

void Gamer::AlphaSize() {
    setOpacity(engine::moveTowards(renderer_->color.a, sizeA, sizeAtime * engine::frameTime()));
}

void Gamer::clear() {
    gamerplay = 0;
    gamer = FigureKind::Offered;
    closeAnimal = false;
    size_ = {};
    fadeTo(1, fadeSpeed);
    setOpacity(1);
    setShown(true);
}

void Gamer::Remuve() {
    clear();
    engine::world().pool.giveBack(object().setLocalScale(Vec3(0)));
}

} // namespace Tessavon
