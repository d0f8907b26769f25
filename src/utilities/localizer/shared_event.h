#pragma once

#include "engine/signal.h"

#include <map>
#include <mutex>

namespace Utilities {

/// A signal whose handlers may be added and removed on any thread. They run on the thread that raises it,
/// and other threads wait meanwhile, so a handler that has been removed is not running.
class SharedEvent {
public:
    enum class HandlerId {};

    HandlerId subscribe(std::function<void()> handler) {
        const std::scoped_lock lock(mutex_);
        const HandlerId id{nextId_++};
        subscriptions_[id] = signal_.subscribe(std::move(handler));
        return id;
    }

    void unsubscribe(HandlerId id) {
        const std::scoped_lock lock(mutex_);
        subscriptions_.erase(id);
    }

    void emit() {
        const std::scoped_lock lock(mutex_);
        signal_.emit();
    }

private:
    /// Recursive, because a handler may add and remove handlers.
    std::recursive_mutex mutex_;
    engine::Signal<> signal_;
    std::map<HandlerId, engine::Subscription> subscriptions_;
    int nextId_ = 0;
};

} // namespace Utilities
