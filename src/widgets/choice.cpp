/*
 * Builds buttons that show by colour whether they are chosen. `choice` binds the drawn parts to
 * the component's references, and `mark` recolours them through these, so it can run only once all
 * three are bound.
 */
#include "widgets/choice.h"

namespace Tessavon {

void Choice::mark(bool chosen) const {
    text->color = outline->color = chosen ? yellow : white;
    background->color = chosen ? yellowFon : clear;
}

ui::Element& choice(ui::Element& parent, std::string name, ui::Action action) {
    ui::Element& button = ui::button(parent, std::move(name), std::move(action), theme::well);
    auto& parts = button.height(theme::buttonHeight).row().pad(theme::gap, 0).object().add<Choice>();
    ui::plate(button, "Background", ui::Look::flat(Choice::white, theme::well.radius))
        .floating()
        .bind(parts.background);
    ui::plate(button, "Outline", theme::outline).floating().bind(parts.outline);
    ui::text(button, {}, theme::buttonText).grow().bind(parts.text);
    parts.mark(false);
    return button;
}

// An index that fits no entry, such as -1, leaves all of them unmarked.
void markOnly(const List<Ref<Choice>>& choices, int index) {
    for (int i = 0; i < choices.count(); ++i)
        choices[i]->mark(i == index);
}

} // namespace Tessavon
