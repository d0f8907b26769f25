#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace engine {

[[noreturn]] void throwBadIndex(std::ptrdiff_t index, std::size_t size);

/// Gives `index` back, or throws `std::out_of_range` when it is not below `size`.
constexpr std::size_t checkedIndex(std::ptrdiff_t index, std::size_t size) {
    if (static_cast<std::size_t>(index) >= size) throwBadIndex(index, size);
    return static_cast<std::size_t>(index);
}

/// An array of fixed length whose index is checked. Its items start as zero.
template <class T, std::size_t Length>
struct Array : std::array<T, Length> {
    constexpr Array() : std::array<T, Length>{} {}
    constexpr Array(const std::array<T, Length>& items) : std::array<T, Length>(items) {}
    /// Items that are not listed are zero.
    constexpr Array(std::initializer_list<T> items) : Array() {
        std::ptrdiff_t index = 0;
        for (const T& item : items)
            (*this)[index++] = item;
    }

    constexpr T& operator[](std::ptrdiff_t index) { return this->data()[checkedIndex(index, Length)]; }
    constexpr const T& operator[](std::ptrdiff_t index) const {
        return this->data()[checkedIndex(index, Length)];
    }
    static constexpr int count() { return static_cast<int>(Length); }
};

/// A growing list whose index is checked.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    decltype(auto) operator[](std::ptrdiff_t index) {
        return std::vector<T>::operator[](checkedIndex(index, this->size()));
    }
    decltype(auto) operator[](std::ptrdiff_t index) const {
        return std::vector<T>::operator[](checkedIndex(index, this->size()));
    }
    int count() const { return static_cast<int>(this->size()); }

    template <class Item>
    bool contains(const Item& item) const {
        return std::find(this->begin(), this->end(), item) != this->end();
    }
    /// Appends `item` unless the list holds it, and tells whether it did.
    bool addOnce(const T& item) {
        if (contains(item)) return false;
        this->push_back(item);
        return true;
    }
    /// Removes the first item that equals `item`, and tells whether there was one.
    template <class Item>
    bool remove(const Item& item) {
        const auto found = std::find(this->begin(), this->end(), item);
        if (found == this->end()) return false;
        this->erase(found);
        return true;
    }
};

/// An array with several owners. A copy shares the items; assigning another array rebinds only the
/// owner assigned to.
template <class T, std::size_t Length>
class SharedArray {
public:
    SharedArray() = default;
    SharedArray(std::initializer_list<T> items) : SharedArray(Array<T, Length>(items)) {}
    SharedArray(const Array<T, Length>& items) : items_(std::make_shared<Array<T, Length>>(items)) {}
    // Declared so that a move copies, which leaves no owner without items.
    SharedArray(const SharedArray&) = default;
    SharedArray& operator=(const SharedArray&) = default;

    T& operator[](std::ptrdiff_t index) const { return (*items_)[index]; }
    Array<T, Length>& items() const { return *items_; }
    auto begin() const { return items_->begin(); }
    auto end() const { return items_->end(); }
    static constexpr int count() { return static_cast<int>(Length); }

private:
    std::shared_ptr<Array<T, Length>> items_ = std::make_shared<Array<T, Length>>();
};

} // namespace engine
