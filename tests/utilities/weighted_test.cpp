/*
 * Tests the weighted containers by making their random draws predictable. The fixture winds the
 * world's shared random source to a chosen number, so a test can list which key answers to each
 * number below the total weight; the resulting string shows both the weights and the order in
 * which entries are searched. The balanced tree underneath is also compared with a std::map over
 * thousands of random steps. Error messages, null keys and the state left after a failure are
 * checked along the way.
 */
#include "utilities/weighted/keyed_lists.h"
#include "utilities/weighted/weighted_randomizer.h"
#include "utilities_fixture.h"

#include <map>
#include <random>

namespace Utilities {
namespace {

using testing::ElementsAre;

class Weighted : public UtilitiesTest {
protected:
    /// Runs the shared source forward until its next number below `total` will be `wanted`.
    static void arrangeDraw(int wanted, int total) {
        // The copy looks at the next number without using it up; only the real source moves on.
        // `wanted` must lie in 0 to total - 1, or the loop never ends, and the draw that follows
        // must use the same total, or it gets another number.
        auto& source = engine::world().random;
        while (engine::Random(source).range(0, total) != wanted)
            source.range(0, total);
    }

    /// What `draw` gives for each number of the source in turn.
    static std::string everyDraw(int total, auto draw) {
        std::string keys;
        for (int number = 0; number < total; ++number) {
            // `draw` must leave the weights as they are, since each number is arranged for the
            // same total. Weights 2 and 3 in that order give "AABBB".
            arrangeDraw(number, total);
            keys += draw();
        }
        return keys;
    }

    static std::string everyDraw(const IWeightedRandomizer<char>& keys) {
        return everyDraw(keys.TotalWeight(), [&] { return keys.GetRandomKey(); });
    }
};

// Checks the rules of an AA tree: a left child is exactly one level lower, a right child is level
// or one lower, and two right links in a row always go down. Each node must also carry the sum of
// its subtree's weights, which a draw relies on.
void expectBalanced(const weighted::Node<int>& node) {
    if (node.isSentinel()) return;
    EXPECT_EQ(node.left->level, node.level - 1);
    EXPECT_THAT(node.level - node.right->level, testing::AnyOf(0, 1));
    // This reads through the right child even where that is the sentinel, so the sentinel needs a
    // right link of its own.
    EXPECT_LT(node.right->right->level, node.level);
    EXPECT_EQ(node.subtreeWeight, node.weight + node.left->subtreeWeight + node.right->subtreeWeight);
    expectBalanced(*node.left);
    expectBalanced(*node.right);
}

void expectSameWeights(const weighted::WeightTree<int>& tree, const std::map<int, int>& oracle) {
    std::map<int, int> tickets;
    // Keys of weight 0 hold no ticket. Entering them first with 0 makes them show up in the
    // comparison with the oracle.
    for (const int key : tree)
        tickets[key] = 0;
    // Tickets run from 1 to the total weight inclusive, and a key of weight n must hold exactly n
    // of them.
    for (int ticket = 1; ticket <= tree.TotalWeight(); ++ticket)
        ++tickets[tree.holderOf(ticket)];
    EXPECT_EQ(tickets, oracle);
    EXPECT_EQ(tree.Count(), std::ssize(oracle));
    EXPECT_TRUE(std::ranges::equal(tree, std::views::keys(oracle)));
}

TEST(WeightTree, StaysBalancedAndAgreesWithAMap) {
    weighted::WeightTree<int> tree;
    std::map<int, int> oracle;
    std::mt19937 random(1);
    // With 120 keys in 4000 steps, inserts often meet an existing key and removals a missing one;
    // the weights 0 to 4 include the empty one. The fixed seed repeats the same steps in every
    // run, and the loop stops at the first step that fails.
    for (int step = 0; step < 4000 && !HasFailure(); ++step) {
        const int key = static_cast<int>(random() % 120);
        const int weight = static_cast<int>(random() % 5);
        switch (random() % 3) {
        case 0: EXPECT_EQ(tree.insert(key, weight), oracle.emplace(key, weight).second); break;
        case 1: EXPECT_EQ(tree.remove(key), oracle.erase(key) == 1); break;
        default:
            EXPECT_EQ(tree.reweigh(key, weight), oracle.contains(key));
            // Without the check, the index operator would add the key to the oracle, while reweigh
            // refuses a missing key.
            if (oracle.contains(key)) oracle[key] = weight;
        }
        expectBalanced(tree.root());
        expectSameWeights(tree, oracle);
    }
}

TEST_F(Weighted, TreeDrawsLeftThenRightThenTheNodeItself) {
    WeightedRandomizer<char> tree;
    tree.Add('1');
    tree.Add('2', 2);
    tree['3'] = 3;
    // '2' is the root. Number 0 falls to its left child '1', 1 to 3 to its right child '3', and 4
    // and 5 to the root itself.
    EXPECT_EQ(everyDraw(tree), "133322");
    arrangeDraw(5, 6);
    EXPECT_EQ(tree.GetRandomKeyWithRemoval(), '2');
    // '1' is now the root with '3' on its right, so the right child's three numbers come before
    // the root's one.
    EXPECT_EQ(everyDraw(tree), "3331");

    // Each draw takes 1 off the weight, and a key that reaches 0 leaves the tree, so the loop ends
    // after 1 + 3 draws. Their order is left to chance.
    std::string drawn;
    while (tree.Count() > 0)
        drawn += tree.GetRandomKeyWithDecreasing();
    EXPECT_THAT(drawn, testing::UnorderedElementsAre('1', '3', '3', '3'));
}

TEST_F(Weighted, TreeReportsMisuseAndStaysAsItWas) {
    WeightedRandomizer<std::string> tree;
    EXPECT_THAT([&] { tree.GetRandomKey(); },
                fails<std::logic_error>("There are no items in the DynamicWeightedRandomizer"));
    // Keys without weight count as items but can't be drawn, hence a different message from that
    // of the empty tree.
    tree.Add("b", 0);
    tree.Add("a", 0);
    EXPECT_THAT(
        [&] { tree.GetRandomKeyWithRemoval(); },
        fails<std::logic_error>("There are no items with positive weight in the DynamicWeightedRandomizer"));
    EXPECT_THAT([&] { tree.Add("a"); },
                fails<std::invalid_argument>("Key already exists in DynamicWeightedRandomizer: a"));
    EXPECT_THAT([&] { tree.Add("c", -1); }, fails<std::out_of_range>("Cannot add a key with weight < 0!"));
    EXPECT_THAT([&] { tree["c"] = -1; }, fails<std::out_of_range>("Cannot add a weight with value < 0"));
    EXPECT_THAT([&] { tree.GetWeight("c"); },
                fails<std::out_of_range>("Key not found in DynamicWeightedRandomizer: c"));
    // Neither refused attempt has left "c" behind, and the keys come sorted, not in the order they
    // were added.
    EXPECT_THAT(tree.GetEnumerator(), ElementsAre("a", "b"));
    EXPECT_EQ(tree.TotalWeight(), 0);

    std::vector<std::string> tooShort(2);
    // The copy starts at index 1 and throws only when it runs out of room: "a" is already written
    // when "b" finds no place.
    EXPECT_THROW(tree.CopyTo(tooShort, 1), std::out_of_range);
    EXPECT_THAT(tooShort, ElementsAre("", "a"));
    tree.Clear();
    EXPECT_FALSE(tree.Contains("a"));
}

TEST_F(Weighted, NullKeysAreRefused) {
    WeightedRandomizer<const int*> tree;
    WeightRandom<std::shared_ptr<int>> bag;
    EXPECT_THAT([&] { tree.Add(nullptr); }, fails<std::invalid_argument>("Cannot add a null key"));
    EXPECT_THAT([&] { tree.GetWeight(nullptr); }, fails<std::invalid_argument>("key cannot be null"));
    EXPECT_THAT([&] { bag.SetCount(nullptr, 1); }, fails<std::invalid_argument>("key cannot be null"));
}

TEST_F(Weighted, BagDrawsInOrderAndUsesUpCopies) {
    WeightRandom<char> bag;
    bag.Add('A', 2);
    // An entry's share is its weight times its count. 5 × 0 is never drawn, 2 × 1 gives 'A' two
    // numbers and 1 × 3 gives 'B' three.
    bag.Add('-', 5, 0);
    bag.Add(WeightItem<char>{'B', 1, 3});
    EXPECT_EQ(everyDraw(bag), "AABBB");
    arrangeDraw(3, 5);
    EXPECT_EQ(bag.GetRandomKeyWithDecreasing(), 'B');
    EXPECT_EQ(everyDraw(bag), "AABB");
    arrangeDraw(2, 4);
    EXPECT_EQ(bag.GetRandomKeyWithRemoval(), 'B');
    // 'A' had a single copy of weight 2, so one decreasing draw removes the whole entry, while a
    // copy of 'B' above cost just one of its three numbers.
    EXPECT_EQ(bag.GetRandomKeyWithDecreasing(), 'A');
    EXPECT_THAT(bag.GetEnumerator(), ElementsAre('-'));
    EXPECT_THAT([&] { bag.GetRandomKey(); },
                fails<std::logic_error>("There are no items with positive weight in the WeightRandom"));
    bag.Clear();
    EXPECT_THAT([&] { bag.GetRandomKey(); },
                fails<std::logic_error>("There are no items in the WeightRandom"));
}

TEST_F(Weighted, BagChangesTheFirstEntryOfAKeyOrAppendsOne) {
    WeightRandom<char> bag;
    bag.SetCount('A', 2);
    bag['B'] = 3;
    // Add appends a second 'A' of 1 × 1. SetWeight then changes only the first, to 2 × 2, which
    // gives four, three and one.
    bag.Add('A');
    bag.SetWeight('A', 2);
    EXPECT_EQ(everyDraw(bag), "AAAABBBA");
    // Only the first 'A' goes. The second moves to position 1, where it is renamed to 'C' and
    // keeps its weight.
    EXPECT_TRUE(bag.Remove('A'));
    bag.SetValue('B', 1, 2);
    bag.setKeyAt(1, 'C');
    // A position out of range is ignored here, while keyAt throws for one.
    bag.setKeyAt(-1, 'D');
    EXPECT_EQ(everyDraw(bag), "BBC");
    EXPECT_TRUE(std::ranges::equal(bag.BackEnumerator(), std::string("CB")));
    EXPECT_FALSE(bag.Remove('A'));
    EXPECT_THAT([&] { bag.GetCount('A'); }, fails<std::out_of_range>("Key not found in WeightRandom: A"));
    for (const int position : {-1, 2})
        EXPECT_THAT([&] { bag.keyAt(position); },
                    fails<std::out_of_range>("the key cannot be larger than the size of the array"));
}

TEST_F(Weighted, ListDrawsInOrderOfEntryUntilARemovalRebuildsIt) {
    ListWeightRandom<char> list({'A'}, 2, 1);
    const auto draw = [&] { return list.GetRandomValue(); };
    list.Insert(0, 'B', 1, 3);
    list.Add('C');
    // A weight changed through the entry does not reach the draws yet: 'A' keeps its two numbers
    // until the removal below.
    list.GetWeightValue(1)->Weight = 1;
    EXPECT_THROW(list.Insert(4, 'D'), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    // Entries are matched by identity, so an equal copy is not found.
    EXPECT_FALSE(list.Remove(std::make_shared<WeightItem<char>>(*list.GetWeightValue(2))));
    EXPECT_EQ(everyDraw(6, draw), "AABBBC");

    EXPECT_TRUE(list.Remove('C'));
    // After the rebuild the draws follow the positions, 'B' before 'A', and use the changed
    // weight: 3 + 1 is 4 numbers.
    EXPECT_EQ(everyDraw(4, draw), "BBBA");
    list.setAt(0, 'E');
    EXPECT_EQ(everyDraw(4, draw), "EEEA");
    EXPECT_EQ(list.IndexOf('B'), -1);
    list.Clear();
    // An empty list gives a default value where the other containers throw.
    EXPECT_EQ(draw(), '\0');
}

TEST_F(Weighted, KeyedListsGiveTheFirstListWithAKey) {
    const ListKey<int, char> plain{{{1, {'a'}}, {1, {'b'}}}};
    EXPECT_THAT(*plain[1], ElementsAre('a'));
    EXPECT_EQ(plain[2], nullptr);

    ListRandomKey<std::string, int> loot{{{"forest"}, {"river"}}};
    // The index operator gives a pointer to the stored list, so what is added through it is still
    // there at the next lookup; an unknown key gives null.
    loot["river"]->Add(7);
    EXPECT_EQ(loot["river"]->GetRandomValue(), 7);
    EXPECT_EQ(loot["field"], nullptr);
}

} // namespace
} // namespace Utilities
