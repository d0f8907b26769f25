#pragma once

#include "engine/ui/element.h"
#include "hud/fading.h"
#include "state/stage.h"

namespace Tessavon {

/// The hints of a normal game. Once asked for, they explain one turn of a person at this device.
class HelpGame final : public Component {
public:
    enum Side { Top, Right, SideCount };
    enum Pointer { DrawnCard, Cell, ConfirmCard, Spot, ConfirmFigure, CancelFigure, PointerCount };

    /// By `Side`. Each is in view at the position (0, 0), and slides out over its edge of the screen.
    Array<Ref<engine::ui::Element>, SideCount> windowsHelp;
    List<Ref<Object>> helpTop;   ///< What to do: when laying the card, and when setting a figure.
    List<Ref<Object>> helpRight; ///< The rules: of laying, then of each `AreaKind`.
    Array<Ref<AnimSelectPlayer>, PointerCount> helpOther;
    Ref<Object> litButton; ///< Shows on the hint button that hints are on.

    /// Turns the hints on or off.
    void OpenHelp();

private:
    static constexpr float posTop = 270; ///< How far the top window slides.

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    void turnOff();
    void chooseWindows();
    void open(Side side, const List<Ref<Object>>& panels, int shown);
    void showPointers(std::initializer_list<Pointer> shown);
    void slide(Side side);

    float& offset(Side side) const { return windowsHelp[side]->position[side == Top ? 1 : 0]; }
    float hiddenOffset(Side side) const { return side == Top ? posTop : posRight; }
    bool gone(Side side) const { return offset(side) == hiddenOffset(side); }
    void close(Side side) { setpos[side] = hiddenOffset(side); }

    float posRight = 0;
    Array<float, SideCount> setpos; ///< The offsets that the windows slide to.
    Stage stages = Stage::Redraw;   ///< The stage that the windows last explained.
    int nomberHelpRight = 0;        ///< The kind of area that they last explained.
    bool look = false;              ///< The figure step has been explained.
    bool asked_ = false;            ///< It is the hint button that has set `Base.help`.
};

} // namespace Tessavon
