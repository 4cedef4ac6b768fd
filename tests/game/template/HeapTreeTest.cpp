/*
 * Checks a heap that hands out its items from the highest rank down, first in short fixed cases
 * and then in a long mixed run against a plain list. The heap refers to the caller's own items and
 * keeps each one's slot in its HeapItemIndex, so the items must stay where they are while they are
 * members. That index makes membership a single look, provided that the slot really holds the
 * item.
 */
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/template/HeapTree.h"

namespace tarnline::runner {
namespace {

struct Node {
    int rank = 0;
    int HeapItemIndex = -1;
    // Gives 1, 0 or -1, and the greater item leaves the heap first. Comparing instead of
    // subtracting can't overflow.
    int CompareTo(const Node& other) const { return (rank > other.rank) - (rank < other.rank); }
};

TEST(HeapTree, GivesItsItemsFromTheHighestDownAndARisenItemInItsNewPlace) {
    Node nodes[] = {{4}, {9}, {1}, {7}, {3}, {8}, {5}};
    HeapTree<Node> heap(7);
    for (Node& node : nodes) heap.AddItem(node);
    // The rank changes first and the heap is told afterwards; until then the item sits in the
    // wrong place. From 1 it rises to 6 and comes out between 7 and 5.
    nodes[2].rank = 6;
    heap.UpdateItem(nodes[2]);

    std::vector<int> ranks;
    while (heap.HeapTreeSize() > 0) ranks.push_back(heap.RemoveFirst().rank);
    EXPECT_THAT(ranks, testing::ElementsAre(9, 8, 7, 6, 5, 4, 3));
}

// Thousands of mixed steps against a plain sorted set: every member stays findable in one look, and every removal
// is of the highest rank there is.
TEST(HeapTree, KeepsItsOrderAndItsIndicesThroughAnyMixOfSteps) {
    constexpr int capacity = 64;
    // Sized once and never grown, so the pointers kept in the heap and in members stay valid.
    std::vector<Node> nodes(capacity);
    HeapTree<Node> heap(capacity);
    std::vector<Node*> members;
    // A fixed seed, so that a failing step comes back in every run.
    std::mt19937 random(11);
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };

    for (int step = 0; step < 5000; ++step) {
        // 0 adds, 1 raises a rank and 2 removes. An add to a full heap removes instead, and with
        // no members 1 and 2 do nothing.
        const int choice = below(3);
        if (choice == 0 && members.size() < capacity) {
            Node& node = *std::ranges::find_if(nodes, [&](const Node& n) { return !heap.ContainsItem(n); });
            node.rank = below(1000);
            heap.AddItem(node);
            members.push_back(&node);
        } else if (choice == 1 && !members.empty()) {
            Node& node = *members[static_cast<size_t>(below(static_cast<int>(members.size())))];
            node.rank += below(300);
            heap.UpdateItem(node);
        } else if (!members.empty()) {
            const int highest = (*std::ranges::max_element(members, {}, &Node::rank))->rank;
            Node& first = heap.RemoveFirst();
            // Ranks are compared, not items, because equal ranks may leave in either order.
            ASSERT_EQ(first.rank, highest) << step;
            std::erase(members, &first);
            EXPECT_FALSE(heap.ContainsItem(first)) << step;
        }
        ASSERT_EQ(heap.HeapTreeSize(), static_cast<int>(members.size()));
        for (const Node* member : members) ASSERT_TRUE(heap.ContainsItem(*member)) << step;
    }
}

TEST(HeapTree, ContainsOnlyWhatSitsInItsOwnSlot) {
    Node only{5}, stranger{5};
    HeapTree<Node> heap(4);
    EXPECT_FALSE(heap.ContainsItem(only)) << "never added";

    heap.AddItem(only);
    // The stranger has the same rank and claims the same slot, so only a comparison of identity
    // tells the two apart.
    stranger.HeapItemIndex = 0;
    EXPECT_FALSE(heap.ContainsItem(stranger)) << "its slot holds another";
    // Below the first slot, an empty slot within the capacity, the first slot past it, and far
    // outside: none may be read as a member.
    for (const int index : {-1, 3, 4, 1000}) {
        stranger.HeapItemIndex = index;
        EXPECT_FALSE(heap.ContainsItem(stranger)) << index;
    }

    EXPECT_EQ(&heap.RemoveFirst(), &only);
    EXPECT_FALSE(heap.ContainsItem(only)) << "just taken from a heap of one";
    heap.AddItem(only);
    heap.ClearHeapTree();
    EXPECT_FALSE(heap.ContainsItem(only));
    EXPECT_EQ(heap.HeapTreeSize(), 0);
}

}  // namespace
}  // namespace tarnline::runner
