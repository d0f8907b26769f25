#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on a free loopback port. A target (path and query) that has no reply gets 404.
class WebServer {
public:
    enum class Scheme {
        Http,
        /// With a certificate for 127.0.0.1 that it has signed itself, which no client should trust.
        SelfSignedHttps,
    };

    explicit WebServer(Scheme scheme = Scheme::Http);
    ~WebServer();

    /// Such as "http://127.0.0.1:40000".
    std::string address() const;

    void reply(const std::string& target, std::string body, int status = 200);
    void redirect(const std::string& target, std::string location);
    /// Leaves requests for `target` unanswered for as long as the server lives.
    void stall(const std::string& target);

    /// The targets requested since the last call, in order.
    std::vector<std::string> takeRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace support
