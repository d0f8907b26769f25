#pragma once

#include "engine/signal.h"
#include "widgets/widgets.h"

namespace Tessavon {

/// A dialog in front of everything else, on a canvas of its own. It is closed by its button or by the back
/// key, which nothing behind it then sees.
class Overlay final : public Component {
public:
    static Overlay& open(const std::string& name, std::string titleKey, float width);

    /// A column for the content.
    Ref<ui::Element> sheet;
    /// Raised when it has been closed; not when it ends with its scene.
    engine::Signal<> closed;

    void close();
    /// Closes it with a button's click.
    void dismiss();

private:
    engine::Subscription backKey_;
};

} // namespace Tessavon
