/*
 * Keeps a client connected to its server until a connection that has delivered a notice ends.
 * `poll` drives everything: it dials while there is no answer, then lets the transport call back
 * into `onConnected`, `onMessage` and `onClosed`. Those callbacks run inside the transport's own
 * `poll`, so they only set flags and leave the transport for `dial` to replace.
 */
#include "net/uplink.h"

#include "net/limits.h"
#include "platform/log.h"

#include <fmt/core.h>

#include <thread>
#include <utility>

namespace net {
namespace {

constexpr ConnectionId toServer = 0;
constexpr double secondsPerDial = 3;

} // namespace

Uplink::Uplink(Address server, request::Hello hello) : server_(std::move(server)), hello_(std::move(hello)) {}

Uplink::~Uplink() = default;

void Uplink::poll(double now) {
    if (closed_) return;
    if (!answered_ && now >= nextDial_) dial(now);
    if (transport_) transport_->poll(now, *this);
}

void Uplink::dial(double now) {
    const std::optional<Host> host = lookUp();
    // A lookup still running leaves `nextDial_` alone, so the next poll asks again at once. One
    // that failed is repeated only after the usual pause.
    if (lookup_.valid()) return;
    nextDial_ = now + secondsPerDial;
    transport_ = host ? Transport::connect(*host, server_.port, now) : nullptr;
}

/// Empty while `lookup_` is under way, and when it found nothing.
std::optional<Host> Uplink::lookUp() {
    if (const auto host = Host::parse(server_.host)) return host;
    if (!lookup_.valid()) {
        // Detached, since a name server that does not answer must not hold up leaving the lobby.
        std::packaged_task task([name = server_.host] { return Host::resolve(name); });
        // Unlike a future from `std::async`, this one does not block when destroyed. The task
        // holds its own copy of the name and so does not depend on the uplink.
        lookup_ = task.get_future();
        std::thread(std::move(task)).detach();
    }
    if (lookup_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    // `get` also makes `lookup_` invalid, which tells `dial` that the search is over and lets a
    // later dial start a new one.
    return lookup_.get();
}

std::optional<Notice> Uplink::take() {
    if (inbox_.empty()) return std::nullopt;
    Notice notice = std::move(inbox_.front());
    inbox_.pop_front();
    return notice;
}

void Uplink::send(const Request& request) {
    queue(request);
    sendQueued();
}

void Uplink::queue(const Request& request) {
    std::string bytes = encode(request);
    if (bytes.size() > limits::requestBytes)
        return platform::logError(fmt::format("A message of {} bytes is too long to send", bytes.size()));
    // The newest copy keeps its place at the end: queuing A, B, A sends B, then A.
    std::erase_if(outbox_, [&](const Outgoing& earlier) { return earlier.bytes == bytes; });
    const bool lossy = std::holds_alternative<request::UpdateObject>(request);
    outbox_.push_back({std::move(bytes), lossy ? Delivery::Lossy : Delivery::Reliable});
}

void Uplink::sendQueued() {
    if (outbox_.empty() || !transport_) return;
    for (const Outgoing& message : std::exchange(outbox_, {}))
        transport_->send(toServer, message.bytes, message.delivery);
    transport_->flush();
}

void Uplink::onConnected(ConnectionId, Host) {
    answered_ = true;
    send(hello_);
}

void Uplink::onMessage(ConnectionId, std::string_view bytes) {
    std::optional<Notice> notice = decodeNotice(bytes);
    if (!notice) {
        transport_->close(toServer);
        // The transport reports nothing of a connection closed from this side, so the loss is
        // recorded by hand.
        return onClosed(toServer, "it sent a malformed message");
    }
    greeted_ = true;
    inbox_.push_back(std::move(*notice));
}

void Uplink::onClosed(ConnectionId, std::string_view fault) {
    platform::logWarning(fmt::format("Lost the server at {}: {}", server_.text(),
                                     fault.empty() ? "it closed the connection" : fault));
    // A server that hangs up before its greeting is dialled again, like one that does not answer.
    answered_ = false;
    // Once a notice has arrived, the end is final and `poll` does nothing more.
    closed_ = greeted_;
}

} // namespace net
