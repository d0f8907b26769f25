/*
 * Decides whether the drawn card fits a free cell, shows the answer by fading the cell, and lays
 * the card on a tap. ResetFreeCell sets comformity and the target opacity sizeX; GetAlpha may then
 * override the target, moves sizeXnow towards it and paints. onClick relies on comformity and rot
 * from the last test and passes rot on to the controller. With the option for dead cells,
 * countcards carries the result for the whole deck to markIfDead.
 */
#include "board/cells/free_cell.h"
#include "board/drawing_order.h"
#include "board/turn.h"
#include "board/turn_controller.h"
#include "board/tutorial.h"
#include "engine/art.h"
#include "engine/world.h"
#include "state/base.h"

namespace Tessavon {
namespace {

constexpr float fittingOpacity = 0.57F;
constexpr float deadOpacity = 0.45F;
// At this rate a fitting cell takes 0.57 / 2, or about 0.29 seconds, to appear.
constexpr float sizeTime = 2; ///< Opacity per second.
constexpr float halfCell = 0.5F;

/// The sign is light, so that a cell is seen on the dark table.
constexpr Color fittingSign = Color::hex(0xFFE2A0);
constexpr Color deadSign = Color::hex(0xC8604A, 0.6F);

Sides drawnSides(int quarterTurns) {
    Sides sides;
    for (int side = 0; side < sideCount; ++side)
        sides[side] = static_cast<AreaKind>(Base.trigs[quarterTurns][side]);
    return sides;
}

/// How many cards the first class has that fits.
int someCardsThatFit(const Sides& sides) {
    for (const TypeCard& type : controller().typecards)
        if (type.fits(sides)) return type.amount;
    return 0;
}

bool anyCardLeft() {
    return Base.totalCard + Base.totalBonusCard > 0;
}

} // namespace

void FreeCell::build(Object& object) {
    auto& cell = object.setTag(freeCellTag).add<FreeCell>();
    for (int side = 0; side < sideCount; ++side)
        cell.trig[side] = Trigger::create(object, side, &cell);
    cell.square_ = object.add<engine::SpriteRenderer>(engine::art("cells/square"), DrawingOrder::freeCell);
    cell.sign_ = object.add<engine::SpriteRenderer>(Sprite(), DrawingOrder::freeCellSign);
    // showAsDead and paint write to both renderers, so they can run only once these are added.
    cell.showAsDead(false);
    cell.paint();
}

bool FreeCell::drawnCardFits() {
    trigs = sides();
    for (int turns = 0; turns < rotationCount; ++turns)
        rot[turns] = Base.AcceptableRot[turns] && matches(trigs, drawnSides(turns));
    // A cell whose four markers all read None has no card to join, so it is refused whatever the
    // rotations say.
    const bool besideCard = std::ranges::any_of(trigs, [](AreaKind side) { return side != AreaKind::None; });
    return besideCard && std::ranges::find(rot, true) != rot.end();
}

void FreeCell::ResetFreeCell() {
    if (Base.options[RuleOption::MarkDeadCells]) {
        // Read here too, because the test below stops before drawnCardFits outside the laying
        // stages or when no card is left, and markIfDead also needs current sides.
        trigs = sides();
        countcards = someCardsThatFit(trigs);
    }
    const bool laying = Base.Stages == Stage::LayCard || Base.Stages == Stage::StartTurn;
    comformity = laying && anyCardLeft() && drawnCardFits();
    // During the tutorial the wanted cell lights up whatever the card's fit, which is why onClick
    // looks for an allowed rotation in rot as well.
    if (tutorialRuns()) comformity = CheckHelp();
    sizeX = comformity ? fittingOpacity : 0;
}

// Unlike ResetFreeCell, this asks in the tutorial for both a real fit and the wanted cell.
bool FreeCell::CheckComformity() {
    return anyCardLeft() && drawnCardFits() && (!tutorialRuns() || CheckHelp());
}

bool FreeCell::CheckHelp() const {
    const std::optional<Vec3> wanted = tutorialCell();
    return wanted && engine::samePosition(*wanted, position());
}

void FreeCell::onClick() {
    const bool tappable =
        Base.Stages == Stage::LayCard && comformity && std::ranges::find(rot, true) != rot.end();
    if (!tappable) return click_.cancel();
    const Vec3 place = position();
    if (!click_.within(place, halfCell)) return;
    // The neighbours are made before the card, from what this cell's markers read while it is
    // still empty.
    NewFreeCell();
    controller().NewCard(place.x, place.y, rot, *this);
    advanceTutorialAt(TutorialStep::dropCard);
}

void FreeCell::GetAlpha() {
    // Comes before markIfDead, which can raise the target again, so dead cells stay visible while
    // somebody else moves.
    if (!localPersonToMove() || deckUsedUp()) sizeX = 0;
    if (Base.options[RuleOption::MarkDeadCells] && !deckUsedUp()) markIfDead();
    if (sizeXnow == sizeX) return;
    sizeXnow = engine::moveTowards(sizeXnow, sizeX, sizeTime * engine::frameTime());
    paint();
}

void FreeCell::markIfDead() {
    const bool offTable = std::ranges::find(trigs, AreaKind::Blocked) != trigs.end();
    // A blocked cell passes this test even if cards would fit by count. It is then hidden, while a
    // cell on the table that no card fits gets the dead sign.
    if (!offTable && countcards > 0) return;
    comformity = false;
    sizeX = offTable ? 0 : deadOpacity;
    // The sign is changed once and stays until Remuve clears it for the pool.
    if (!offTable && !dead_) showAsDead(true);
}

void FreeCell::showAsDead(bool dead) {
    static const Array<Sprite, 2> sprites{engine::art("cells/free"), engine::art("cells/dead")};
    dead_ = dead;
    sign_->sprite = sprites[dead ? 1 : 0];
}

void FreeCell::paint() {
    square_->color = Color::black().withAlpha(sizeXnow);
    // Dividing by fittingOpacity makes the sign fully opaque when the square reaches 0.57. On a
    // dead cell 0.45 / 0.57 gives about 0.79, which deadSign's own 0.6 lowers to about 0.47.
    sign_->color = (dead_ ? deadSign : fittingSign) * Color::white().withAlpha(sizeXnow / fittingOpacity);
}

} // namespace Tessavon
