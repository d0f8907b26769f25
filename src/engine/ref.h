#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Something that a `Ref` can point to. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// False once destroyed. The memory lasts to the end of the frame, so a running callback may ask.
    bool alive() const { return ticket_.valid(); }
    /// Grows with the order of creation.
    std::uint64_t serial() const { return serial_; }

protected:
    Tracked();
    /// Makes every handle to this absent.
    void expire();

private:
    template <class T>
    friend class Ref;

    struct Ticket {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool valid() const { return generations[slot] == generation; }
    };

    // Outlives every world, so that a handle left from an earlier one tests as absent.
    static inline std::vector<std::uint32_t> generations;

    Ticket ticket_;
    std::uint64_t serial_;
};

[[noreturn]] void throwAbsent();

/// A handle to an object or a component. It tests as absent when it is empty or its target was
/// destroyed; using it then throws `std::logic_error`. `T` may be only declared where the handle is a field.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) ticket_ = static_cast<const Tracked*>(target)->ticket_;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    /// The target, or null when absent.
    T* get() const { return target_ && ticket_.valid() ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get()) throwAbsent();
        return target_;
    }

    /// All absent handles are equal.
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return other ? target_ == other && get() : !get(); }

private:
    T* target_ = nullptr;
    Tracked::Ticket ticket_;
};

} // namespace engine
