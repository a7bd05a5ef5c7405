// An array of slots whose indices are reused, lowest first.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/pool/collection_util.h"

namespace Vantrel {

template <class T>
class RandomAccessBag {
public:
    using Item = std::shared_ptr<T>;

    explicit RandomAccessBag(int capacity)
        : array_(std::max(capacity, 1)), freeIndexStrips_{Strip{0, std::max(capacity, 1)}} {}

    /// Fills the lowest free slot and answers its index; -1 for a null item.
    int Set(Item item) {
        return Set(std::move(item), freeIndexStrips_.empty() ? Capacity() : freeIndexStrips_.front().Item1);
    }

    /// Answers `index`; -1 for a null item, a negative index or a slot that is filled.
    int Set(Item item, int index) {
        if (!item || index < 0 || Get(index)) return -1;
        while (index >= Capacity()) {
            MarkFree(Capacity(), Capacity());
            array_.resize(array_.size() * 2);
        }
        MarkTaken(index);
        array_[index] = std::move(item);
        isAllItemsListDirty_ = true;
        return index;
    }

    [[nodiscard]] Item Get(int index) const { return index >= 0 && index < Capacity() ? array_[index] : nullptr; }

    /// Empties the slot and answers what it held.
    Item Free(int index) {
        if (!Get(index)) return nullptr;
        MarkFree(index, 1);
        isAllItemsListDirty_ = true;
        return std::move(array_[index]);
    }

    /// The items in the order of their slots.
    [[nodiscard]] const std::vector<Item>& ToReadOnlyList() {
        if (isAllItemsListDirty_) {
            allItems_ = array_;
            std::erase(allItems_, nullptr);
            isAllItemsListDirty_ = false;
        }
        return allItems_;
    }

    [[nodiscard]] int Capacity() const { return static_cast<int>(array_.size()); }

private:
    /// The start and the length of a range of free slots.
    using Strip = Tuple<int, int>;

    auto FirstStripAfter(int index) { return std::ranges::upper_bound(freeIndexStrips_, index, {}, &Strip::Item1); }

    void MarkFree(int start, int length) { freeIndexStrips_.insert(FirstStripAfter(start), {start, length}); }

    void MarkTaken(int index) {
        const auto strip = FirstStripAfter(index) - 1;
        const auto [start, length] = *strip;
        freeIndexStrips_.erase(strip);
        if (index > start) MarkFree(start, index - start);
        if (index + 1 < start + length) MarkFree(index + 1, start + length - index - 1);
    }

    std::vector<Item> array_;
    std::vector<Strip> freeIndexStrips_;
    std::vector<Item> allItems_;
    bool isAllItemsListDirty_ = false;
};

}  // namespace Vantrel
