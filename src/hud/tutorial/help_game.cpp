#include "hud/tutorial/help_game.h"

#include "board/turn.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "flow/control_camera.h"
#include "flow/game.h"
#include "sound/sounds.h"
#include "state/settings.h"

namespace Tessavon {
namespace {

constexpr float slidesPerSecond = 2;
/// How far the right window slides, as a share of the screen's width.
constexpr float rightSlide = 0.3F;

bool personHereToMove() {
    return Base.online ? Base.playerThis[Base.gamerplay] : !computerToMove();
}

} // namespace

void HelpGame::onCreate() {
    const Vec2 screen = engine::screen().size();
    posRight = screen.x / screen.y * engine::ui::Canvas::referenceSize.y * rightSlide;
    for (const Side side : {Top, Right})
        offset(side) = setpos[side] = hiddenOffset(side);
}

// Outside a game the flag means that the tutorial is pending, so the hints must not leave it set.
void HelpGame::onDestroy() {
    if (asked_) Base.help = false;
}

void HelpGame::OpenHelp() {
    playClick();
    stages = Stage::Redraw;
    if (Base.help)
        turnOff();
    else
        Base.help = asked_ = true;
}

void HelpGame::turnOff() {
    Base.help = asked_ = look = false;
    Settings.saveHelp();
}

void HelpGame::onFrame() {
    if (Base.Stages == Stage::RecordMove && look) turnOff();
    litButton->setActive(Base.help);

    const bool explains = Base.help && personHereToMove();
    if (explains && Base.Stages == Stage::LayCard) {
        // A figure that was chosen before the card was taken back no longer counts.
        Base.nombergamer = 0;
        chooseWindows();
        if (Base.Game->Newcard)
            showPointers({DrawnCard, Cell, ConfirmCard});
        else
            showPointers({DrawnCard, Cell});
    } else if (explains && Base.Stages == Stage::SetFigure) {
        chooseWindows();
        showPointers({Spot, ConfirmFigure, CancelFigure});
    } else {
        setpos = {posTop, posRight};
        showPointers({});
    }
    slide(Top);
    slide(Right);
}

// A window changes its content only while it is out of sight.
void HelpGame::chooseWindows() {
    const bool laying = Base.Stages == Stage::LayCard;
    if (Base.Stages != stages) close(Top);
    if (Base.Stages != stages || Base.nombergamer != nomberHelpRight) close(Right);
    if (gone(Top)) open(Top, helpTop, laying ? 0 : 1);
    if (gone(Right) && (laying || Base.nombergamer != 0)) open(Right, helpRight, Base.nombergamer);
}

void HelpGame::open(Side side, const List<Ref<Object>>& panels, int shown) {
    setpos[side] = 0;
    stages = Base.Stages;
    nomberHelpRight = Base.nombergamer;
    if (stages == Stage::SetFigure) look = true;
    for (int index = 0; index < panels.count(); ++index)
        panels[index]->setActive(index == shown);
}

void HelpGame::showPointers(std::initializer_list<Pointer> shown) {
    for (int index = 0; index < PointerCount; ++index) {
        AnimSelectPlayer& pointer = *helpOther[index];
        pointer.active = std::ranges::find(shown, index) != shown.end();
        if (pointer.active) {
            pointer.object().setActive(true);
            pointer.SetAlpha_1();
        } else {
            pointer.SetAlpha_0();
        }
    }
}

void HelpGame::slide(Side side) {
    const float step = slidesPerSecond * hiddenOffset(side) * engine::frameTime();
    const bool coming = setpos[side] == 0 && offset(side) != 0;
    offset(side) = engine::moveTowards(offset(side), setpos[side], step);
    windowsHelp[side]->object().setActive(!gone(side));
    // A message that has come in over the card being laid moves the view, so that the card stays clear.
    const Ref<Card>& card = Base.Game->Newcard;
    if (side == Top && coming && offset(side) == 0 && card) boardCamera().bringIntoView(card->position());
}

} // namespace Tessavon
