#include "platform/media/device.h"

#include "platform/log.h"

namespace platform {

bool Device::openAddress(const std::string& address) {
    const bool isWebAddress = address.starts_with("https://") || address.starts_with("http://");
    if (isWebAddress && openInBrowser(address)) return true;
    logError("Cannot open \"" + address + "\" in a browser");
    return false;
}

bool VirtualDevice::openInBrowser(const std::string& address) {
    openedAddress = address;
    return true;
}

} // namespace platform
