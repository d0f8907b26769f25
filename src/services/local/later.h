#pragma once

#include <functional>

namespace Tessavon {

/// Runs `answer` at the start of the next frame, so that a local client never answers inside the call that
/// asked, any more than a remote one would.
void answerLater(std::function<void()> answer);

} // namespace Tessavon
