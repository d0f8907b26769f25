#pragma once

#include "utilities/weighted/weight_tree.h"
#include "utilities/weighted/weighted_interfaces.h"
#include "utilities/weighted/weighted_support.h"

namespace Utilities {

/// Distinct weighted keys in ascending order. Every change, look-up and draw takes logarithmic time.
template <typename TKey>
class WeightedRandomizer : public IWeightedRandomizer<TKey> {
public:
    using IWeightedRandomizer<TKey>::Add;

    int Count() const override { return tree_.Count(); }
    int TotalWeight() const override { return tree_.TotalWeight(); }
    bool Contains(const TKey& key) const override { return tree_.FindNode(key) != nullptr; }
    bool Remove(const TKey& key) override { return tree_.remove(key); }
    void Clear() override { tree_.clear(); }

    /// Throws `std::out_of_range` for a negative weight, and `std::invalid_argument` for a key that is null
    /// or already there.
    void Add(const TKey& key, int weight) override {
        if (weight < 0) throw std::out_of_range("Cannot add a key with weight < 0!");
        weighted::rejectNull(key, "Cannot add a null key");
        if (!tree_.insert(key, weight))
            throw std::invalid_argument("Key already exists in DynamicWeightedRandomizer: " +
                                        weighted::keyText(key));
    }

    int GetWeight(const TKey& key) const override {
        weighted::rejectNull(key);
        if (const auto* node = tree_.FindNode(key)) return node->weight;
        throw std::out_of_range("Key not found in DynamicWeightedRandomizer: " + weighted::keyText(key));
    }

    /// Throws `std::out_of_range` for a negative weight.
    void SetWeight(const TKey& key, int weight) override {
        if (weight < 0) throw std::out_of_range("Cannot add a weight with value < 0");
        if (!tree_.reweigh(key, weight)) Add(key, weight);
    }

    TKey GetRandomKey() const override {
        VerifyHaveItemsToChooseFrom();
        return tree_.holderOf(weighted::drawTicket(TotalWeight()));
    }

    TKey GetRandomKeyWithRemoval() override {
        TKey key = GetRandomKey();
        Remove(key);
        return key;
    }

    /// Draws a key and lowers its weight by one; a key with no weight left is removed.
    TKey GetRandomKeyWithDecreasing() {
        TKey key = GetRandomKey();
        if (const int weight = GetWeight(key) - 1; weight > 0)
            SetWeight(key, weight);
        else
            Remove(key);
        return key;
    }

    /// Adding or removing a key invalidates the iterators.
    auto begin() const { return tree_.begin(); }
    auto end() const { return tree_.end(); }
    std::vector<TKey> GetEnumerator() const override { return {begin(), end()}; }

private:
    void VerifyHaveItemsToChooseFrom() const {
        weighted::checkDrawable(Count(), TotalWeight(), "DynamicWeightedRandomizer");
    }

    weighted::WeightTree<TKey> tree_;
};

} // namespace Utilities
