#include "base/map.h"

#include <fmt/format.h>

namespace kage::detail {

void MapIndex::Append(MapLink* link) {
    if (static_cast<size_t>(mCount) == mBuckets.size()) {
        mBuckets.assign(std::max<size_t>(8, mBuckets.size() * 2), nullptr);
        for (MapLink* old = mFirst; old; old = old->next) AddToBucket(old);
    }
    AddToBucket(link);
    link->previous = mLast;
    (mLast ? mLast->next : mFirst) = link;
    mLast = link;
    ++mCount;
}

void MapIndex::Unlink(MapLink* link) {
    MapLink** at = &mBuckets[BucketOf(link->hash)];
    while (*at != link) at = &(*at)->nextInBucket;
    *at = link->nextInBucket;
    (link->previous ? link->previous->next : mFirst) = link->next;
    (link->next ? link->next->previous : mLast) = link->previous;
    --mCount;
}

MapLink* MapIndex::Release() {
    if (mCount > 0) std::ranges::fill(mBuckets, nullptr);
    mCount = 0;
    mLast = nullptr;
    return std::exchange(mFirst, nullptr);
}

void MapIndex::AddToBucket(MapLink* link) { link->nextInBucket = std::exchange(mBuckets[BucketOf(link->hash)], link); }

void ThrowMissingKey(std::string_view key) { throw OutOfRange(fmt::format("the map has no key {}", key)); }

}  // namespace kage::detail
