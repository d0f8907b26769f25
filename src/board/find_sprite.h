#pragma once

#include "engine/vocabulary.h"

namespace Tessavon {

/// A tool for work on the art, of no use to a running game.
class FindSprite final : public Component {
public:
    /// Lets every shown picture copy the artwork object that bears the same name as it does.
    static void FindSprites();
};

} // namespace Tessavon
