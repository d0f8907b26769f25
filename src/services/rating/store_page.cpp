/*
 * Passes the configured store page to the device, which opens it, unless the address is empty.
 */
#include "services/rating/store_page.h"

#include "engine/screen.h"
#include "platform/configuration.h"

namespace Tessavon {

void openStorePage() {
    const std::string& address = platform::configuration().storePage;
    if (!address.empty()) engine::device().openAddress(address);
}

} // namespace Tessavon
