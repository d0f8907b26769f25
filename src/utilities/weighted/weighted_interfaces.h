#pragma once

#include "engine/containers.h"

#include <span>
#include <utility>
#include <vector>

namespace Utilities {

/// What the weighted containers have in common with any collection.
template <typename T>
class ICollection {
public:
    virtual ~ICollection() = default;

    virtual int Count() const = 0;
    virtual bool IsReadOnly() const { return false; }
    virtual void Add(const T& element) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& element) const = 0;
    /// Tells whether the element was there.
    virtual bool Remove(const T& element) = 0;
    /// A copy of the elements, in order. Each container is also a range, which copies nothing.
    virtual std::vector<T> GetEnumerator() const = 0;

    /// Writes the elements from `index` on. Throws `std::out_of_range` at the first one that falls outside
    /// `array`; those before it stay written.
    void CopyTo(std::span<T> array, int index) const {
        for (const T& element : GetEnumerator())
            array[engine::checkedIndex(index++, array.size())] = element;
    }
};

/// Keys that are drawn at random, each as often as its share of the total weight.
///
/// Draws use the world's shared random source, and throw `std::logic_error` while no key has any weight.
/// The caller keeps the total weight within an `int`. A failed operation changes nothing.
template <typename TKey>
class IWeightedRandomizer : public ICollection<TKey> {
public:
    /// Stands for one key's weight, so that `keys[key] = 3` can keep the total up to date.
    class WeightOf {
    public:
        WeightOf(IWeightedRandomizer& owner, TKey key) : owner_(owner), key_(std::move(key)) {}

        operator int() const { return owner_.GetWeight(key_); }
        WeightOf& operator=(int weight) {
            owner_.SetWeight(key_, weight);
            return *this;
        }
        WeightOf& operator=(const WeightOf& other) { return *this = static_cast<int>(other); }

    private:
        IWeightedRandomizer& owner_;
        TKey key_;
    };

    virtual int TotalWeight() const = 0;
    virtual TKey GetRandomKey() const = 0;
    virtual TKey GetRandomKeyWithRemoval() = 0;
    void Add(const TKey& key) override { Add(key, 1); }
    virtual void Add(const TKey& key, int weight) = 0;
    /// Throws `std::out_of_range` for an absent key and `std::invalid_argument` for a null one.
    virtual int GetWeight(const TKey& key) const = 0;
    /// Adds the key if it is absent.
    virtual void SetWeight(const TKey& key, int weight) = 0;

    int operator[](const TKey& key) const { return GetWeight(key); }
    WeightOf operator[](const TKey& key) { return {*this, key}; }
};

/// Weighted keys of which there may be several copies, each with the key's weight.
template <typename TKey>
class IWeightRandom : public IWeightedRandomizer<TKey> {
public:
    using IWeightedRandomizer<TKey>::Add;

    /// Draws a key and uses up one copy of it.
    virtual TKey GetRandomKeyWithDecreasing() = 0;
    void Add(const TKey& key, int weight) override { Add(key, weight, 1); }
    virtual void Add(const TKey& key, int weight, int count) = 0;
};

} // namespace Utilities
