#pragma once

#include "widgets/widgets.h"

namespace Tessavon {

/// One of several rows or tabs, of which the chosen one stands out in yellow.
class Choice final : public Component {
public:
    static constexpr Color white = Color::white();
    static constexpr Color clear = white.withAlpha(0);
    static constexpr Color yellow{1, 1, 0, 1};
    static constexpr Color yellowFon{0.61960787F, 0.69803923F, 0.5254902F, 0.2627451F};

    Ref<ui::Text> text;
    Ref<ui::Panel> outline;
    Ref<ui::Panel> background;

    void mark(bool chosen) const;
};

/// A button with a `Choice`, whose text is still empty.
ui::Element& choice(ui::Element& parent, std::string name, ui::Action action);

/// Marks the choice of that index, and no other.
void markOnly(const List<Ref<Choice>>& choices, int index);

} // namespace Tessavon
