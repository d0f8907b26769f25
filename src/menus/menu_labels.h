#pragma once

#include "engine/component.h"
#include "engine/vocabulary.h"

namespace engine::ui {
class Text;
}

namespace Tessavon {

/// Writes the version of the app into the text on its object.
class Version final : public engine::Component {
private:
    void onFirstFrame() override;
};

/// Fades the text on its object in while a newer version of the game is published.
class UpdateGame final : public engine::Component {
private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// Says once why the player has been sent to the menu, such as the end of an online game's countdown.
/// Its object hides when there is nothing to say.
class DepartureNote final : public engine::Component {
public:
    Ref<engine::ui::Text> text;

private:
    void onFirstFrame() override;
};

} // namespace Tessavon
