#pragma once

#include "engine/containers.h"
#include "utilities/weighted/weight_random.h"

#include <memory>
#include <optional>

namespace Utilities {

/// An ordered list of weighted items that can draw one of their values.
///
/// Items are shared, and found by identity; they must not be null. Draws go by a picking list that copies
/// each item as it enters, so a change to an item's own fields counts only after the next removal or
/// replacement. A position outside the list throws `std::out_of_range` and changes nothing.
template <typename TValue>
class ListWeightRandom : public ICollection<std::shared_ptr<WeightItem<TValue>>> {
public:
    using Item = std::shared_ptr<WeightItem<TValue>>;

    ListWeightRandom() = default;
    explicit ListWeightRandom(int capacity) { _weightItems.reserve(capacity); }
    explicit ListWeightRandom(std::vector<Item> items) : _weightItems(std::move(items)) {
        InitWeightRandom();
    }
    ListWeightRandom(const std::vector<TValue>& values, int weight, int count) {
        for (const TValue& value : values)
            Insert(size(), value, weight, count);
    }

    /// The default value if the list is empty. Throws `std::logic_error` if no item has any weight.
    TValue GetRandomValue() {
        InitWeightRandom();
        return _weightRandom->Count() > 0 ? _weightRandom->GetRandomKey() : TValue{};
    }

    int Count() const override { return size(); }
    const TValue& operator[](int position) const { return GetWeightValue(position)->Value; }
    const Item& GetWeightValue(int position) const { return _weightItems.at(position); }

    void setAt(int position, const TValue& value) {
        _weightItems.at(position)->Value = value;
        _weightRandom.reset();
    }
    void setAt(int position, const Item& item) {
        _weightItems.at(position) = item;
        _weightRandom.reset();
    }

    void Add(const TValue& value, int weight = 1, int count = 1) { Insert(size(), value, weight, count); }
    void Add(const Item& item) override { Insert(size(), item); }

    void Insert(int position, const TValue& value, int weight = 1, int count = 1) {
        Insert(position, std::make_shared<WeightItem<TValue>>(WeightItem<TValue>{value, weight, count}));
    }
    void Insert(int position, const Item& item) {
        engine::checkedIndex(position, size() + 1);
        InitWeightRandom();
        _weightRandom->Add(*item);
        _weightItems.insert(begin() + position, item);
    }

    /// The position of the item, or of the first item with the value; −1 if there is none.
    int IndexOf(const Item& item) const { return positionOf(std::ranges::find(_weightItems, item)); }
    int IndexOf(const TValue& value) const {
        return positionOf(std::ranges::find(_weightItems, value, &WeightItem<TValue>::Value));
    }
    bool Contains(const Item& item) const override { return IndexOf(item) >= 0; }
    bool Contains(const TValue& value) const { return IndexOf(value) >= 0; }
    bool Remove(const Item& item) override { return removeFound(IndexOf(item)); }
    bool Remove(const TValue& value) { return removeFound(IndexOf(value)); }

    void RemoveAt(int position) {
        engine::checkedIndex(position, size());
        _weightItems.erase(begin() + position);
        _weightRandom.reset();
    }

    void Clear() override {
        _weightItems.clear();
        _weightRandom.reset();
    }

    auto begin() const { return _weightItems.begin(); }
    auto end() const { return _weightItems.end(); }
    int size() const { return static_cast<int>(_weightItems.size()); }
    std::vector<Item> GetEnumerator() const override { return _weightItems; }

private:
    int positionOf(auto found) const { return found == end() ? -1 : static_cast<int>(found - begin()); }

    bool removeFound(int position) {
        if (position >= 0) RemoveAt(position);
        return position >= 0;
    }

    void InitWeightRandom() {
        if (_weightRandom) return;
        _weightRandom.emplace();
        for (const Item& item : _weightItems)
            _weightRandom->Add(*item);
    }

    std::vector<Item> _weightItems;
    std::optional<WeightRandom<TValue>> _weightRandom;
};

} // namespace Utilities
