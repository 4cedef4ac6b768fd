#pragma once

#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <vector>

namespace tarnline::runner {

/// An item knows its own slot. `CompareTo` is positive when it ranks above the other.
template <class T>
concept IHeapItem = requires(T& item) {
    { item.HeapItemIndex } -> std::same_as<int&>;
    { item.CompareTo(item) } -> std::convertible_to<int>;
};

/// A priority heap of fixed capacity, as for the open set of a path search. It points to items that live elsewhere,
/// and never allocates after it is made.
template <IHeapItem T>
class HeapTree {
public:
    explicit HeapTree(int capacity) : heapTreeItems(static_cast<size_t>(capacity)) {}

    int HeapTreeSize() const { return heapTreeSize; }

    /// Throws when the heap is full.
    void AddItem(T& item) {
        heapTreeItems.at(static_cast<size_t>(heapTreeSize)) = &item;
        item.HeapItemIndex = heapTreeSize++;
        HeapSortUp(item);
    }

    /// The item of the highest rank. Throws when the heap is empty.
    T& RemoveFirst() {
        if (heapTreeSize == 0) throw std::out_of_range("the heap is empty");
        T& first = *Slot(0);
        T& last = *Slot(--heapTreeSize);
        SwapHeapItems(first, last);
        HeapSortDown(last);
        return first;
    }

    /// For an item whose rank has risen.
    void UpdateItem(T& item) { HeapSortUp(item); }

    bool ContainsItem(const T& item) const {
        const int index = item.HeapItemIndex;
        return index >= 0 && index < heapTreeSize && heapTreeItems[static_cast<size_t>(index)] == &item;
    }

    void ClearHeapTree() {
        std::ranges::fill(heapTreeItems, nullptr);
        heapTreeSize = 0;
    }

private:
    T*& Slot(int index) { return heapTreeItems[static_cast<size_t>(index)]; }

    void HeapSortUp(T& item) {
        while (item.HeapItemIndex > 0) {
            T& parent = *Slot((item.HeapItemIndex - 1) / 2);
            if (item.CompareTo(parent) <= 0) return;
            SwapHeapItems(item, parent);
        }
    }

    void HeapSortDown(T& item) {
        for (int left = 2 * item.HeapItemIndex + 1; left < heapTreeSize; left = 2 * item.HeapItemIndex + 1) {
            const bool rightIsHigher = left + 1 < heapTreeSize && Slot(left + 1)->CompareTo(*Slot(left)) > 0;
            T& child = *Slot(rightIsHigher ? left + 1 : left);
            if (child.CompareTo(item) <= 0) return;
            SwapHeapItems(item, child);
        }
    }

    void SwapHeapItems(T& first, T& second) {
        std::swap(Slot(first.HeapItemIndex), Slot(second.HeapItemIndex));
        std::swap(first.HeapItemIndex, second.HeapItemIndex);
    }

    std::vector<T*> heapTreeItems;
    int heapTreeSize = 0;
};

}  // namespace tarnline::runner
