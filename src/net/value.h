#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace net {

class Value;
using Values = std::vector<Value>;

/// One boxed value of an event or a state stream. What arrives may be of any type, so every reading
/// tells whether it succeeded.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, std::int32_t, float, std::string, Values>;

    Value() = default;
    Value(bool flag) : data_(flag) {}
    Value(std::int32_t number) : data_(number) {}
    Value(float number) : data_(number) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(Values list) : data_(std::move(list)) {}

    /// The value if it is a `T`, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&data_);
    }

    /// Copies the value into `target` if it has that type.
    template <class T>
    bool read(T& target) const {
        if (const T* value = as<T>()) target = *value;
        return as<T>() != nullptr;
    }

    /// Takes whole numbers too, since a float without a fraction travels as one; refuses what is not
    /// finite.
    bool read(float& target) const;

    const Variant& variant() const { return data_; }
    bool operator==(const Value&) const = default;

private:
    Variant data_;
};

/// Reads `values` into `targets`, in order. False if the number or a type differs; the targets may
/// then be partly written.
template <class... T>
bool readAll(const Values& values, T&... targets) {
    auto next = values.begin();
    return values.size() == sizeof...(T) && ((next++)->read(targets) && ...);
}

} // namespace net
