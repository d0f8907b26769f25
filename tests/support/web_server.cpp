#include "support/web_server.h"

#include <httplib.h>

#include <condition_variable>
#include <utility>

namespace support {
namespace {

struct Reply {
    std::string body = {};
    int status = 404;
    std::string location = {};
    bool stalls = false;
};

} // namespace

struct WebServer::State {
    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    std::mutex mutex;
    std::condition_variable closing;
    bool closed = false;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
    std::jthread listener;

    void set(const std::string& target, Reply reply) {
        const std::scoped_lock lock(mutex);
        replies[target] = std::move(reply);
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        const Reply reply = replies[request.target];
        if (reply.stalls) closing.wait(lock, [this] { return closed; });
        response.status = reply.status;
        response.set_content(reply.body, "text/csv");
        if (!reply.location.empty()) response.set_redirect(reply.location);
    }
};

WebServer::WebServer() : state_(std::make_unique<State>()) {
    state_->server.Get(".*",
                       [this](const auto& request, auto& response) { state_->answer(request, response); });
    state_->listener = std::jthread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        const std::scoped_lock lock(state_->mutex);
        state_->closed = true;
    }
    state_->closing.notify_all();
    state_->server.stop();
    state_->listener.join();
}

std::string WebServer::address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void WebServer::reply(const std::string& target, std::string body, int status) {
    state_->set(target, {.body = std::move(body), .status = status});
}

void WebServer::redirect(const std::string& target, std::string location) {
    state_->set(target, {.location = std::move(location)});
}

void WebServer::stall(const std::string& target) {
    state_->set(target, {.stalls = true});
}

std::vector<std::string> WebServer::takeRequests() {
    const std::scoped_lock lock(state_->mutex);
    return std::exchange(state_->requests, {});
}

} // namespace support
