#pragma once

#include "engine/guarded.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Keeps one handler on a signal until it is reset, replaced or destroyed. It may outlive the signal.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        reset();
        live_ = std::move(other.live_);
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (const auto live = live_.lock()) *live = false;
        live_.reset();
    }

private:
    template <class... Arguments>
    friend class Signal;

    explicit Subscription(std::weak_ptr<bool> live) : live_(std::move(live)) {}

    std::weak_ptr<bool> live_;
};

/// A broadcast that runs its handlers in the order they were added. A handler added while it runs
/// waits for the next broadcast; one removed is not run; one that throws is logged.
template <class... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    /// Adds a handler for as long as the signal lives.
    void add(Handler handler) {
        if (slots_.size() == slots_.capacity()) sweep();
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(handler)}));
    }

    /// Adds a handler for as long as the result is kept.
    [[nodiscard]] Subscription subscribe(Handler handler) {
        add(std::move(handler));
        return Subscription(std::shared_ptr<bool>(slots_.back(), &slots_.back()->live));
    }

    void emit(Arguments... arguments) {
        bool anyRemoved = false;
        ++depth_;
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            const Slot& slot = *slots_[i];
            if (slot.live) guarded([&] { slot.handler(arguments...); });
            anyRemoved |= !slot.live;
        }
        --depth_;
        if (anyRemoved) sweep();
    }

private:
    struct Slot {
        Handler handler;
        bool live = true;
    };

    void sweep() {
        if (depth_ == 0) std::erase_if(slots_, [](const auto& slot) { return !slot->live; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int depth_ = 0;
};

} // namespace engine
