#pragma once

#include "utilities/weighted/weight_tree_node.h"

#include <algorithm>
#include <deque>

namespace Utilities::weighted {

/// The balanced search tree (an AA tree) under `WeightedRandomizer`. Each node carries the weight of its
/// subtree, so a draw is one descent. A "place" is the root pointer or a node's child pointer.
template <typename TKey>
class WeightTree {
public:
    using Node = weighted::Node<TKey>;

    WeightTree() = default;
    WeightTree(const WeightTree&) = delete;
    WeightTree& operator=(const WeightTree&) = delete;

    int Count() const { return static_cast<int>(nodes_.size() - spare_.size()); }
    int TotalWeight() const { return _root->subtreeWeight; }
    const Node& root() const { return *_root; }
    InorderTraversal<TKey> begin() const { return InorderTraversal<TKey>(_root); }
    InorderTraversal<TKey> end() const { return {}; }

    /// Null if the key is absent.
    Node* FindNode(const TKey& key) const {
        for (Node* node = _root; !node->isSentinel(); node = node->toward(key))
            if (holds(*node, key)) return node;
        return nullptr;
    }

    /// The key that a ticket from 1 to the total weight falls on. Within a subtree the tickets go first to
    /// the left side, then to the right side, and last to the node itself.
    const TKey& holderOf(int ticket) const {
        for (const Node* node = _root;;) {
            if (ticket <= node->left->subtreeWeight) {
                node = node->left;
                continue;
            }
            ticket -= node->left->subtreeWeight;
            if (ticket > node->right->subtreeWeight) return node->key;
            node = node->right;
        }
    }

    /// False, and no change, if the key is there already.
    bool insert(const TKey& key, int weight) { return InsertNode(_root, key, weight); }
    /// False, and no change, if the key is absent.
    bool remove(const TKey& key) { return DeleteNode(_root, key); }

    /// False, and no change, if the key is absent.
    bool reweigh(const TKey& key, int weight) {
        Node* node = FindNode(key);
        if (!node) return false;
        addAlongPath(_root, *node, weight - node->weight);
        node->weight = weight;
        return true;
    }

    void clear() {
        _root = &_sentinel;
        nodes_.clear();
        spare_.clear();
    }

private:
    static bool holds(const Node& node, const TKey& key) { return !(key < node.key) && !(node.key < key); }

    Node* makeLeaf(const TKey& key, int weight) {
        if (spare_.empty()) return &nodes_.emplace_back(key, weight, &_sentinel);
        Node* const leaf = spare_.back();
        *leaf = Node(key, weight, &_sentinel);
        spare_.pop_back();
        return leaf;
    }

    void release(Node& node) {
        node.key = TKey{};
        spare_.push_back(&node);
    }

    bool InsertNode(Node*& place, const TKey& key, int weight) {
        if (place->isSentinel()) {
            place = makeLeaf(key, weight);
            UpdateSubtreeWeightsForInsertion(*place);
            return true;
        }
        if (holds(*place, key) || !InsertNode(place->toward(key), key, weight)) return false;
        RotateRight(place);
        RotateLeft(place);
        return true;
    }

    /// The descent passes the key's node and ends at its successor, whose key and weight move up into it.
    bool DeleteNode(Node*& place, const TKey& key) {
        if (place->isSentinel()) return _deleted != nullptr;
        if (holds(*place, key)) _deleted = place;
        if (!DeleteNode(place->toward(key), key)) return false;
        if (_deleted)
            replaceDeletedWith(place);
        else
            rebalance(place);
        return true;
    }

    void replaceDeletedWith(Node*& place) {
        Node* const successor = place;
        UpdateSubtreeWeightsForDeletion(*_deleted, *successor);
        _deleted->key = successor->key;
        _deleted->weight = successor->weight;
        _deleted = nullptr;
        place = successor->right;
        release(*successor);
    }

    static void rebalance(Node*& place) {
        if (std::min(place->left->level, place->right->level) >= place->level - 1) return;
        --place->level;
        place->right->level = std::min(place->right->level, place->level);
        RotateRight(place);
        RotateRight(place->right);
        RotateRight(place->right->right);
        RotateLeft(place);
        RotateLeft(place->right);
    }

    /// The skew: a left child on its parent's level takes the parent's place.
    static void RotateRight(Node*& place) {
        if (place->isSentinel() || place->left->level != place->level) return;
        rotate(place, &Node::left, &Node::right);
    }

    /// The split: the middle one of three nodes on one level rises above the other two.
    static void RotateLeft(Node*& place) {
        if (place->right->right->level != place->level) return;
        rotate(place, &Node::right, &Node::left);
        ++place->level;
    }

    static void rotate(Node*& place, Node* Node::*rising, Node* Node::*opposite) {
        Node* const parent = std::exchange(place, place->*rising);
        parent->*rising = std::exchange(place->*opposite, parent);
        parent->sumWeights();
        place->sumWeights();
    }

    void UpdateSubtreeWeightsForInsertion(Node& insertedNode) {
        // The walk includes the new leaf.
        insertedNode.subtreeWeight = 0;
        addAlongPath(_root, insertedNode, insertedNode.weight);
    }

    void UpdateSubtreeWeightsForDeletion(const Node& deletedNode, const Node& leftmostRightDescendent) {
        addAlongPath(_root, deletedNode, -deletedNode.weight);
        if (&leftmostRightDescendent != &deletedNode)
            addAlongPath(deletedNode.right, leftmostRightDescendent, -leftmostRightDescendent.weight);
    }

    /// Changes the subtree weight of every node from `node` down to `last`, both included.
    static void addAlongPath(Node* node, const Node& last, int change) {
        for (; node != &last; node = node->toward(last.key))
            node->subtreeWeight += change;
        node->subtreeWeight += change;
    }

    Node _sentinel;
    Node* _root = &_sentinel;
    Node* _deleted = nullptr; ///< During a removal, the node that holds the key.
    std::deque<Node> nodes_;
    std::vector<Node*> spare_; ///< Nodes of removed keys, to be used again.
};

} // namespace Utilities::weighted
