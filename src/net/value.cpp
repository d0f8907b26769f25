/*
 * Reads a boxed number as a float; whole numbers beyond 24 bits may be rounded, and failure leaves
 * `target` untouched.
 */
#include "net/value.h"

#include <cmath>

namespace net {

bool Value::read(float& target) const {
    if (const auto* whole = as<std::int32_t>()) {
        target = static_cast<float>(*whole);
        return true;
    }
    const auto* number = as<float>();
    if (!number || !std::isfinite(*number)) return false;
    target = *number;
    return true;
}

} // namespace net
