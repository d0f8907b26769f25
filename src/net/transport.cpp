#include "net/transport.h"

#include "net/limits.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace net {
namespace {

constexpr std::size_t channels = 1;
constexpr int serverSocketBytes = 4 * 1024 * 1024;
/// Bounds one poll, so that a flood cannot keep the caller from its other work.
constexpr int roundsPerPoll = 16;
/// What a waiting packet costs beside its contents.
constexpr std::size_t packetOverhead = 160;
/// The library sends a lost message again after twice the time of the try before, without end, so that
/// under steady loss a few unlucky tries in a row held up everything behind them for half a minute.
constexpr enet_uint32 longestResendMilliseconds = 1000;

enet_uint32 milliseconds(double seconds) {
    return static_cast<enet_uint32>(static_cast<std::uint64_t>(seconds * 1000));
}

struct Link {
    bool open = false;
    double lastHeard = 0;
    enet_uint32 lastConfirmation = 0;
    std::size_t queuedBytes = 0;
};

void releaseQueued(ENetPacket* packet) {
    static_cast<Link*>(packet->userData)->queuedBytes -= packet->dataLength + packetOverhead;
}

/// Runs before each datagram. The room service never hears of unfinished handshakes, so their number
/// is held down here.
int limitHandshakes(ENetHost* host, ENetEvent*) {
    const bool exempt = Host{host->receivedAddress.host}.isLoopback();
    host->duplicatePeers = exempt ? limits::connections : 2 * limits::connectionsPerAddress;
    return 0;
}

void boundResends(ENetPeer& peer) {
    ENetList& sent = peer.sentReliableCommands;
    for (ENetListIterator node = enet_list_begin(&sent); node != enet_list_end(&sent);
         node = enet_list_next(node)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        command.roundTripTimeout = std::min(command.roundTripTimeout, longestResendMilliseconds);
        // The peer is looked at again only when its first message is due, as the library worked it out.
        const enet_uint32 due = command.sentTime + command.roundTripTimeout;
        if (ENET_TIME_LESS(due, peer.nextTimeout)) peer.nextTimeout = due;
    }
}

} // namespace

struct Transport::State {
    State(const ENetAddress* address, std::size_t peers) : links(peers) {
        [[maybe_unused]] static const int initialized = enet_initialize();
        host.reset(enet_host_create(address, peers, channels, 0, 0));
        if (!host) return;
        host->maximumPacketSize = limits::noticeBytes;
        host->maximumWaitingData = limits::queuedBytesIn;
    }

    /// The library keeps one clock for the process, on which 0 means "never".
    void setClock() const { enet_time_set(milliseconds(now + 1)); }

    void open(ConnectionId id, Inlet& inlet) {
        ENetPeer& peer = host->peers[id];
        // Silence is judged here, more punctually than the library would.
        const enet_uint32 patience = milliseconds(3 * limits::silenceSeconds);
        enet_peer_timeout(&peer, 0, patience, patience);
        // Traffic is light; thinning it out whenever the round trip wavers would only delay moves.
        peer.packetThrottleDeceleration = 0;
        links[id].open = true;
        links[id].lastHeard = now;
        inlet.onConnected(id, Host{peer.address.host});
    }

    void handle(const ENetEvent& event, Inlet& inlet) {
        const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
        const ConnectionId id = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_CONNECT) return open(id, inlet);
        if (!links[id].open) return;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            links[id].open = false;
            return inlet.onClosed(id, "");
        }
        links[id].lastHeard = now;
        inlet.onMessage(id, {reinterpret_cast<const char*>(packet->data), packet->dataLength});
    }

    std::string_view faultOf(ConnectionId id) {
        Link& link = links[id];
        const enet_uint32 confirmation = host->peers[id].lastReceiveTime;
        if (std::exchange(link.lastConfirmation, confirmation) != confirmation) link.lastHeard = now;
        if (now - link.lastHeard > limits::silenceSeconds) return "it fell silent";
        if (link.queuedBytes > limits::queuedBytesOut) return "it does not take its messages";
        return "";
    }

    double now = 0;
    std::vector<Link> links; // Outlives the host, whose packets point into it.
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host{nullptr, enet_host_destroy};
};

Transport::Transport(std::unique_ptr<State> state) : state_(std::move(state)) {}

Transport::~Transport() {
    flush();
    for (ConnectionId id = 0; id < state_->links.size(); ++id)
        enet_peer_disconnect_now(&state_->host->peers[id], 0);
}

std::unique_ptr<Transport> Transport::listen(const Address& address) {
    const auto failure = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("Cannot listen on {}: {}", address.text(), reason));
    };
    const std::optional<Host> host = Host::resolve(address.host);
    if (!host) throw failure("unknown address");
    const ENetAddress local{host->bits, static_cast<enet_uint16>(address.port)};
    auto state = std::make_unique<State>(&local, limits::connections);
    if (!state->host) throw failure(std::strerror(errno));
    state->host->intercept = limitHandshakes;
    enet_socket_set_option(state->host->socket, ENET_SOCKOPT_RCVBUF, serverSocketBytes);
    enet_socket_set_option(state->host->socket, ENET_SOCKOPT_SNDBUF, serverSocketBytes);
    return std::unique_ptr<Transport>(new Transport(std::move(state)));
}

std::unique_ptr<Transport> Transport::connect(Host host, int port, double now) {
    auto state = std::make_unique<State>(nullptr, 1);
    const ENetAddress remote{host.bits, static_cast<enet_uint16>(port)};
    if (!state->host || !enet_host_connect(state->host.get(), &remote, channels, 0)) return nullptr;
    state->now = now;
    return std::unique_ptr<Transport>(new Transport(std::move(state)));
}

void Transport::poll(double now, Inlet& inlet) {
    state_->now = now;
    ENetHost* host = state_->host.get();
    for (ConnectionId id = 0; id < state_->links.size(); ++id)
        if (state_->links[id].open) boundResends(host->peers[id]);
    ENetEvent event;
    for (int round = 0; round < roundsPerPoll; ++round) {
        state_->setClock();
        if (enet_host_service(host, &event, 0) <= 0) break;
        do
            state_->handle(event, inlet);
        while (enet_host_check_events(host, &event) > 0);
    }
    for (ConnectionId id = 0; id < state_->links.size(); ++id) {
        const std::string_view fault = state_->links[id].open ? state_->faultOf(id) : "";
        if (fault.empty()) continue;
        state_->links[id].open = false;
        enet_peer_disconnect_now(&host->peers[id], 0);
        inlet.onClosed(id, fault);
    }
}

void Transport::flush() {
    state_->setClock();
    enet_host_flush(state_->host.get());
}

void Transport::wait(double seconds) {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    enet_socket_wait(state_->host->socket, &condition, milliseconds(seconds));
}

void Transport::send(ConnectionId to, std::string_view bytes, Delivery delivery) {
    Link& link = state_->links[to];
    if (!link.open) return;
    const enet_uint32 flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet) throw std::bad_alloc();
    link.queuedBytes += bytes.size() + packetOverhead;
    packet->userData = &link;
    packet->freeCallback = releaseQueued;
    if (enet_peer_send(&state_->host->peers[to], 0, packet) != 0) enet_packet_destroy(packet);
}

void Transport::close(ConnectionId connection) {
    if (std::exchange(state_->links[connection].open, false))
        enet_peer_disconnect(&state_->host->peers[connection], 0);
}

int Transport::port() const {
    return state_->host->address.port;
}

} // namespace net
