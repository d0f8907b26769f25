#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

/// Owns an object of a C library and frees it with `Release`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

} // namespace platform
