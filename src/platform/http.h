#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

namespace platform {

/// What one download may cost, redirects included.
struct HttpLimits {
    std::size_t bytes = std::size_t{4} << 20; ///< Of the body, after decompression.
    std::chrono::milliseconds time = std::chrono::seconds(30);
    int redirects = 5;
};

struct HttpResponse {
    std::string body;  ///< Empty after a failure.
    std::string error; ///< Empty after a success. An error status and an exceeded limit are failures.

    bool failed() const { return !error.empty(); }
};

/// One HTTP GET, sent on construction and carried out on a thread of its own. It speaks only http and
/// https and verifies certificates. Destroying it abandons the download without waiting for the server.
class HttpGet {
public:
    explicit HttpGet(std::string url, const HttpLimits& limits = {});

    bool isDone() const { return done_; }
    /// Precondition: `isDone()`.
    const HttpResponse& response() const { return response_; }

private:
    HttpResponse response_;
    std::atomic<bool> done_ = false;
    std::jthread worker_; // Last, so that it has ended before what it writes to goes.
};

} // namespace platform
