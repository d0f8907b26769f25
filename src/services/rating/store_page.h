#pragma once

namespace Tessavon {

/// Opens the configured page, on which the game is rated and updated, in the browser. Nothing happens when
/// none is configured; an address that is not http or https is refused and logged.
void openStorePage();

} // namespace Tessavon
