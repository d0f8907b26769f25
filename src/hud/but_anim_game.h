#pragma once

#include "engine/ui/element.h"
#include "engine/vocabulary.h"

namespace Tessavon {

/// Slides the buttons of a person's move in and out. A button comes only once those it replaces are gone.
class ButAnimGame final : public Component {
public:
    enum Action { ConfirmCard, ConfirmFigure, CancelFigure, ConfirmTakeBack, CancelTakeBack, ActionCount };

    /// By `Action`; each is a button, shown at the origin of its parent.
    Array<Ref<engine::ui::Element>, ActionCount> ButSellect;

private:
    static constexpr float posBut = 108; ///< A button's full size.
    static constexpr float hiddenY = -2 * posBut;
    static constexpr float speed = 864;

    void onFirstFrame() override;
    void onFrame() override;

    void chooseTargets();
    void offerCardButton();
    void offerFigureButtons();
    void offerTakeBackButtons();
    void slide(int action);

    void show(Action action) { setpos[action] = 0; }
    void hide(std::initializer_list<Action> actions);
    bool gone(Action action) const { return ButSellect[action]->position.y == hiddenY; }

    Array<float, ActionCount> setpos; ///< The heights that the buttons slide to.
};

} // namespace Tessavon
