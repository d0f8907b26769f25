#pragma once

#include "services/local/overlay.h"

namespace Tessavon {

/// A piece of advice on how to play.
struct Tip {
    const char* picture;
    const char* headlineKey;
    const char* textKey;
};

/// Takes the tips in turn, beginning with another one as more games are played.
const Tip& nextTip();

/// Shows the tip in front of everything. The caller may add to the sheet, below it.
Overlay& openTip(const Tip& tip);

} // namespace Tessavon
