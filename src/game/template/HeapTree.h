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

/// A priority heap of fixed capacity, as for the open set of a path search. It points to items that live elsewhere.
/// Every item in slot i ranks no lower than those in slots 2i + 1 and 2i + 2, and each item's index is its slot, so
/// that a changed item is moved without a search and membership costs one look.
template <IHeapItem T>
class HeapTree {
public:
    explicit HeapTree(int capacity) : heapTreeItems(static_cast<size_t>(std::max(capacity, 0))) {}

    int HeapTreeSize() const { return heapTreeSize; }

    /// Throws when the heap is full.
    void AddItem(T& item) {
        if (heapTreeSize >= static_cast<int>(heapTreeItems.size())) throw std::length_error("the heap is full");
        item.HeapItemIndex = heapTreeSize;
        Slot(heapTreeSize) = &item;
        HeapSortUp(item);
        ++heapTreeSize;
    }

    /// The item of the highest rank. Throws when the heap is empty.
    T& RemoveFirst() {
        if (heapTreeSize == 0) throw std::out_of_range("the heap is empty");
        _firstItemCache = Slot(0);
        --heapTreeSize;
        T& last = *Slot(heapTreeSize);
        Slot(0) = &last;
        last.HeapItemIndex = 0;
        HeapSortDown(last);
        return *_firstItemCache;
    }

    /// For an item whose rank has risen.
    void UpdateItem(T& item) { HeapSortUp(item); }

    /// An item taken out keeps its old index, which may now be past the end or the slot of another.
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

    // The root is its own parent, since (0 - 1) / 2 truncates to 0.
    void HeapSortUp(T& item) {
        _heapTreeParentIndexCache = (item.HeapItemIndex - 1) / 2;
        while (item.CompareTo(*Slot(_heapTreeParentIndexCache)) > 0) {
            SwapHeapItems(item, *Slot(_heapTreeParentIndexCache));
            _heapTreeParentIndexCache = (item.HeapItemIndex - 1) / 2;
        }
    }

    void HeapSortDown(T& item) {
        while (true) {
            _heapTreeLeftChildIndexCache = 2 * item.HeapItemIndex + 1;
            _heapTreeRightChildIndexCache = 2 * item.HeapItemIndex + 2;
            if (_heapTreeLeftChildIndexCache >= heapTreeSize) return;

            _swapDownIndexCache = _heapTreeLeftChildIndexCache;
            if (_heapTreeRightChildIndexCache < heapTreeSize &&
                Slot(_heapTreeRightChildIndexCache)->CompareTo(*Slot(_heapTreeLeftChildIndexCache)) > 0) {
                _swapDownIndexCache = _heapTreeRightChildIndexCache;
            }
            if (Slot(_swapDownIndexCache)->CompareTo(item) <= 0) return;
            SwapHeapItems(item, *Slot(_swapDownIndexCache));
        }
    }

    void SwapHeapItems(T& first, T& second) {
        Slot(first.HeapItemIndex) = &second;
        Slot(second.HeapItemIndex) = &first;
        _swapIndexCache = first.HeapItemIndex;
        first.HeapItemIndex = second.HeapItemIndex;
        second.HeapItemIndex = _swapIndexCache;
    }

    std::vector<T*> heapTreeItems;
    int heapTreeSize = 0;
    /// The root taken by the last removal.
    T* _firstItemCache = nullptr;
    // Working indices, kept here as the heap's own so that no operation needs more than it has.
    int _heapTreeLeftChildIndexCache = 0;
    int _heapTreeRightChildIndexCache = 0;
    int _swapDownIndexCache = 0;
    int _heapTreeParentIndexCache = 0;
    int _swapIndexCache = 0;
};

}  // namespace tarnline::runner
