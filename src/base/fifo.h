// A first-in, first-out queue that, unlike std::deque, allocates nothing once it has reached its working size.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "base/errors.h"

namespace kage {

template <class T>
class Fifo {
public:
    int Count() const { return static_cast<int>(mItems.size() - mHead); }
    bool IsEmpty() const { return Count() == 0; }
    // Oldest first.
    std::span<const T> Items() const { return std::span(mItems).subspan(mHead); }

    void Push(T item) { mItems.push_back(std::move(item)); }
    // An empty queue throws OutOfRange.
    T Pop() {
        if (IsEmpty()) ThrowBadIndex(0, 0);
        T item = std::move(mItems[mHead++]);
        if (mHead * 2 >= mItems.size()) mItems.erase(mItems.begin(), mItems.begin() + std::exchange(mHead, 0));
        return item;
    }

private:
    std::vector<T> mItems;
    size_t mHead = 0;
};

}  // namespace kage
