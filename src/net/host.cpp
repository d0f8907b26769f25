/*
 * Converts between host names, IPv4 text and the address bits, which ENet keeps in network byte
 * order.
 */
#include "net/transport.h"

#include <enet/enet.h>

#include <array>

namespace net {

std::optional<Host> Host::parse(const std::string& text) {
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, text.c_str()) != 0) return std::nullopt;
    return Host{address.host};
}

std::optional<Host> Host::resolve(const std::string& name) {
    ENetAddress address{};
    if (enet_address_set_host(&address, name.c_str()) != 0) return std::nullopt;
    return Host{address.host};
}

bool Host::isLoopback() const {
    return ENET_NET_TO_HOST_32(bits) >> 24 == 127;
}

std::string Host::text() const {
    const ENetAddress address{bits, 0};
    std::array<char, 16> text{};
    enet_address_get_host_ip(&address, text.data(), text.size());
    return text.data();
}

} // namespace net
