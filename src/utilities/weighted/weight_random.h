#pragma once

#include "utilities/weighted/weighted_interfaces.h"
#include "utilities/weighted/weighted_support.h"

#include <algorithm>
#include <list>
#include <ranges>

namespace Utilities {

/// `Count` copies of a value, each of weight `Weight`.
template <typename TValue>
struct WeightItem {
    TValue Value{};
    int Weight = 1;
    int Count = 1;
};

/// A small bag of weighted entries in the order they were added. Draws and look-ups walk the entries.
///
/// A key may stand in several entries; look-ups take the first. Weights and counts must not be negative.
template <typename TKey>
class WeightRandom : public IWeightRandom<TKey> {
public:
    using IWeightRandom<TKey>::Add;

    /// The number of entries, however many copies each holds.
    int Count() const override { return static_cast<int>(nodes_.size()); }
    int TotalWeight() const override { return _totalWeight; }
    bool Contains(const TKey& key) const override { return FindNodeKey(nodes_, key) != nodes_.end(); }

    void Add(const TKey& key, int weight, int count) override {
        _totalWeight += nodes_.emplace_back(key, Copies{weight, count}).second.total();
    }
    void Add(const WeightItem<TKey>& item) { Add(item.Value, item.Weight, item.Count); }

    bool Remove(const TKey& key) override {
        const auto node = FindNodeKey(nodes_, key);
        if (node == nodes_.end()) return false;
        removeNode(node);
        return true;
    }

    void Clear() override {
        nodes_.clear();
        _totalWeight = 0;
    }

    TKey GetRandomKey() const override { return GetRandomNode(nodes_)->first; }
    /// Draws an entry and removes it with all its copies.
    TKey GetRandomKeyWithRemoval() override { return removeNode(GetRandomNode(nodes_)); }

    TKey GetRandomKeyWithDecreasing() override {
        const auto node = GetRandomNode(nodes_);
        auto& [key, copies] = *node;
        setCopies(copies, {copies.weight, copies.count - 1});
        return copies.count > 0 ? key : removeNode(node);
    }

    int GetWeight(const TKey& key) const override { return copiesOf(key).weight; }
    /// Fails as `GetWeight` does.
    int GetCount(const TKey& key) const { return copiesOf(key).count; }

    /// Each setter first appends an absent key, as one copy of weight 1, and throws `std::invalid_argument`
    /// for a null one.
    void SetWeight(const TKey& key, int weight) override {
        Copies& copies = findOrAdd(key);
        setCopies(copies, {weight, copies.count});
    }
    void SetCount(const TKey& key, int count) {
        Copies& copies = findOrAdd(key);
        setCopies(copies, {copies.weight, count});
    }
    void SetValue(const TKey& key, int weight, int count) { setCopies(findOrAdd(key), {weight, count}); }

    /// The key of the entry at `position`. Throws `std::out_of_range` if there is none.
    const TKey& keyAt(int position) const { return FindNodeIndex(nodes_, position)->first; }
    /// Does nothing for a negative position, and throws `std::out_of_range` for one past the last entry.
    void setKeyAt(int position, const TKey& key) {
        if (position >= 0) FindNodeIndex(nodes_, position)->first = key;
    }

    auto begin() const { return std::views::keys(nodes_).begin(); }
    auto end() const { return std::views::keys(nodes_).end(); }
    std::vector<TKey> GetEnumerator() const override { return {begin(), end()}; }
    /// A view of the keys from the last entry to the first.
    auto BackEnumerator() const { return std::views::keys(nodes_) | std::views::reverse; }

private:
    struct Copies {
        int weight;
        int count;

        int total() const { return weight * count; }
    };
    using Node = std::pair<TKey, Copies>;

    // The searches take the list, so that each serves both the reading and the changing operations.
    static auto FindNodeKey(auto& nodes, const TKey& key) {
        return std::ranges::find_if(nodes, [&](const Node& node) { return node.first == key; });
    }

    static auto FindNodeIndex(auto& nodes, int position) {
        if (position < 0 || position >= std::ssize(nodes))
            throw std::out_of_range("the key cannot be larger than the size of the array");
        return std::next(nodes.begin(), position);
    }

    auto GetRandomNode(auto& nodes) const {
        CheckCanChoose();
        int ticket = weighted::drawTicket(_totalWeight);
        return std::find_if(nodes.begin(), std::prev(nodes.end()),
                            [&](const Node& node) { return (ticket -= node.second.total()) <= 0; });
    }

    void CheckCanChoose() const { weighted::checkDrawable(Count(), _totalWeight, "WeightRandom"); }

    const Copies& copiesOf(const TKey& key) const {
        weighted::rejectNull(key);
        const auto node = FindNodeKey(nodes_, key);
        if (node == nodes_.end())
            throw std::out_of_range("Key not found in WeightRandom: " + weighted::keyText(key));
        return node->second;
    }

    Copies& findOrAdd(const TKey& key) {
        weighted::rejectNull(key);
        if (const auto node = FindNodeKey(nodes_, key); node != nodes_.end()) return node->second;
        Add(key);
        return nodes_.back().second;
    }

    void setCopies(Copies& copies, Copies changed) {
        _totalWeight += changed.total() - copies.total();
        copies = changed;
    }

    TKey removeNode(typename std::list<Node>::iterator node) {
        TKey key = std::move(node->first);
        _totalWeight -= node->second.total();
        nodes_.erase(node);
        return key;
    }

    std::list<Node> nodes_;
    int _totalWeight = 0;
};

} // namespace Utilities
