#pragma once

namespace Tessavon {

/// Adds the services to the first scene: the version check with the analytics set-up, and the components
/// that last the whole run. The ad controllers are among them, so that an ad is loaded before it is asked
/// for.
void startServices();

} // namespace Tessavon
