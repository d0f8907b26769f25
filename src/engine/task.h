#pragma once

#include <future>

namespace engine {

/// Work on a background thread, whose result the main thread picks up. The work must touch no object
/// of the world. Destroying an unfinished task waits for it.
template <class Result>
class Task {
public:
    template <std::invocable Work>
    explicit Task(Work work) : future_(std::async(std::launch::async, std::move(work))) {}

    bool done() const { return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Waits for the work and gives its result, or throws what it threw.
    decltype(auto) result() const { return future_.get(); }

private:
    std::shared_future<Result> future_;
};

template <std::invocable Work>
Task(Work) -> Task<std::invoke_result_t<Work>>;

} // namespace engine
