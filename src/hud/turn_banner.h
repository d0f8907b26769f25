#pragma once

#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "engine/vocabulary.h"

namespace Tessavon {

/// The banner that names a player who moves out of sight, or who has earned a bonus card.
class Turn final : public Component {
public:
    Ref<engine::ui::Panel> plate; ///< Behind the text; hidden while there is none.
    Ref<engine::ui::Text> text;

    /// Markup about the seat to move, in the current language.
    static std::string LangTurn();
    static std::string LangBonusCard();

private:
    void onFrame() override;
    void contrastWith(Color name);
};

} // namespace Tessavon
