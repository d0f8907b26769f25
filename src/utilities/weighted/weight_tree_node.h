#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Utilities::weighted {

/// A node of an AA tree that knows the weight of its subtree. A missing child is the tree's sentinel.
template <typename TKey>
struct Node {
    /// Makes the sentinel.
    Node() = default;
    /// Makes a leaf.
    Node(TKey leafKey, int leafWeight, Node* sentinel)
        : level(1), left(sentinel), right(sentinel), key(std::move(leafKey)), weight(leafWeight),
          subtreeWeight(leafWeight) {}

    bool isSentinel() const { return level == 0; }
    /// The child under which `sought` belongs.
    Node*& toward(const TKey& sought) { return sought < key ? left : right; }
    void sumWeights() { subtreeWeight = weight + left->subtreeWeight + right->subtreeWeight; }

    int level = 0;
    Node* left = this;
    Node* right = this;
    TKey key{};
    int weight = 0;
    int subtreeWeight = 0;
};

/// Iterates over the keys below a node in ascending order. The default value is the end.
template <typename TKey>
class InorderTraversal {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TKey;
    using difference_type = std::ptrdiff_t;

    InorderTraversal() = default;
    explicit InorderTraversal(const Node<TKey>* root) { descendLeft(root); }

    const TKey& operator*() const { return pending_.back()->key; }
    bool operator==(const InorderTraversal&) const = default;

    InorderTraversal& operator++() {
        const Node<TKey>* visited = pending_.back();
        pending_.pop_back();
        descendLeft(visited->right);
        return *this;
    }
    InorderTraversal operator++(int) {
        InorderTraversal before = *this;
        ++*this;
        return before;
    }

private:
    void descendLeft(const Node<TKey>* node) {
        for (; !node->isSentinel(); node = node->left)
            pending_.push_back(node);
    }

    std::vector<const Node<TKey>*> pending_;
};

} // namespace Utilities::weighted
