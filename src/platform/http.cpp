/*
 * Runs one download on a worker thread. The HttpGet constructor starts the thread, which builds a
 * Transfer, lets it run and stores the result before setting the flag that tells the owner the
 * response may be read. Transfer keeps the first set-up error and reports it instead of touching
 * the network. Destroying the HttpGet asks the thread to stop, which wakes the transfer from its
 * wait, and then joins it.
 */
#include "platform/http.h"

#include "platform/version.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <array>
#include <memory>
#include <stop_token>

namespace platform {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr int longestPollMilliseconds = 1000;

class Transfer {
public:
    Transfer(const std::string& url, const HttpLimits& limits) : sizeLimit_(limits.bytes) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_USERAGENT, fmt::format("Tessavon/{}", appVersion()).c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_ERRORBUFFER, errorText_.data());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // An abandoned download does not wait for its name lookup.
        restrict(limits);
    }

    HttpResponse run(const std::stop_token& stop) {
        // A failed option, such as a limit that could not be set, means that nothing is sent at
        // all.
        const CURLcode result = setUp_ == CURLE_OK ? perform(stop) : setUp_;
        if (result == CURLE_OK) return {.body = std::move(body_)};
        // Checked first, since curl itself would only report a failed write.
        if (oversized_) return {.error = fmt::format("The reply is larger than {} bytes", sizeLimit_)};
        return {.error = errorText_[0] != '\0' ? errorText_.data() : curl_easy_strerror(result)};
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // The first failure sticks and later options are skipped, so run() sees the original
        // cause.
        if (setUp_ == CURLE_OK) setUp_ = curl_easy_setopt(easy_.get(), option, value);
    }

    void restrict(const HttpLimits& limits) {
        set(CURLOPT_PROTOCOLS_STR, allowedProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(limits.redirects));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
    }

    // Uses the multi interface for a single transfer because its wait, unlike that of a blocking
    // perform, can be woken from another thread.
    CURLcode perform(const std::stop_token& stop) {
        if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) return CURLE_FAILED_INIT;
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi_.get(), &running) == CURLM_OK &&
               running > 0)
            curl_multi_poll(multi_.get(), nullptr, 0, longestPollMilliseconds, nullptr);

        int unread = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &unread);
        // No message is waiting if the loop ended before the transfer did, as after a stop
        // request, so that counts as aborted.
        const CURLcode result = outcome != nullptr ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return result;
    }

    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, a piece of 3 is refused because 3 > 2.
        transfer.oversized_ = count > transfer.sizeLimit_ - transfer.body_.size();
        if (transfer.oversized_) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(data, count);
        return count;
    }

    std::size_t sizeLimit_;
    bool oversized_ = false;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    CURLcode setUp_ = CURLE_OK;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

HttpGet::HttpGet(std::string url, const HttpLimits& limits) {
    // A static local is initialised once, even when several threads arrive together, and before
    // the first worker uses curl.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::jthread([this, url = std::move(url), limits](const std::stop_token& stop) {
        response_ = Transfer(url, limits).run(stop);
        // Must follow the write to the response: whoever reads true here also sees the finished
        // response.
        done_ = true;
    });
}

} // namespace platform
