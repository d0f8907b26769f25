#pragma once

#include "utilities/weighted/list_weight_random.h"

namespace Utilities {
namespace weighted {

/// The values of the first entry with the key, or null.
template <typename Entries, typename TKey>
auto* valuesOf(Entries& entries, const TKey& key) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.Key == key; });
    return found == entries.end() ? nullptr : &found->Values;
}

} // namespace weighted

template <typename TKey, typename TValue>
struct Items {
    TKey Key{};
    std::vector<TValue> Values;
};

/// Plain lists looked up by key.
template <typename TKey, typename TValue>
struct ListKey {
    std::vector<Items<TKey, TValue>> ListItems;

    /// The first list with the key, or null. It stays valid until `ListItems` changes.
    auto* operator[](const TKey& key) { return weighted::valuesOf(ListItems, key); }
    auto* operator[](const TKey& key) const { return weighted::valuesOf(ListItems, key); }
};

template <typename TKey, typename TValue>
struct RandomItems {
    TKey Key{};
    ListWeightRandom<TValue> Values;
};

/// Weighted lists looked up by key.
template <typename TKey, typename TValue>
struct ListRandomKey {
    std::vector<RandomItems<TKey, TValue>> ListRandomItems;

    /// The first list with the key, or null. It stays valid until `ListRandomItems` changes.
    auto* operator[](const TKey& key) { return weighted::valuesOf(ListRandomItems, key); }
    auto* operator[](const TKey& key) const { return weighted::valuesOf(ListRandomItems, key); }
};

} // namespace Utilities
