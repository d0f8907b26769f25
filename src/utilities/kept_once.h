#pragma once

#include "utilities/singleton.h"

namespace Utilities {

/// Base of a component `T` that a scene brings along and the run needs once. The first to come alive is
/// kept across scene loads; a later one destroys its own object.
template <class T>
class KeptOnce : public engine::Component {
public:
    /// Null if no scene has brought one.
    static T* instance() {
        engine::Ref<T>& known = engine::world().service<Registry>().instance;
        if (!known) {
            known = engine::world().objects.findComponent<T>();
            if (known) keepAsRoot(known->object());
        }
        return known.get();
    }

protected:
    /// As `instance`, but makes one on an object of that name if no scene has brought one.
    static T& instanceOrNew(std::string name) {
        T* known = instance();
        return known ? *known : engine::world().objects.create(std::move(name)).add<T>();
    }

private:
    struct Registry {
        engine::Ref<T> instance;
    };

    /// Runs when the one that is kept comes alive.
    virtual void onKept() {}
    /// Runs when a later one comes alive, before it is destroyed.
    virtual void onSpare() {}

    void onCreate() final {
        if (instance() == this) return onKept();
        onSpare();
        object().destroy();
    }
};

} // namespace Utilities
