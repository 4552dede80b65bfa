/*
 * Keeps the table behind tracking ids: a constructor takes a slot from a free list threaded
 * through the table, and Retire gives it back under a higher generation, so old ids stop
 * resolving. Ids hold slot numbers, not pointers, which lets Grow move the table.
 */
#include "base/ref.h"

#include <algorithm>

namespace kage {
namespace {

// Plain, constant-initialised data, so that static objects may be tracked whatever the order they start and end in.
detail::TrackedSlot gNobody{};
uint32_t gCapacity = 1;
uint32_t gFirstFree = 0;

void Grow() {
    const uint32_t capacity = std::max(1024u, gCapacity * 2);
    auto* slots = new detail::TrackedSlot[capacity];
    std::copy_n(detail::gTrackedSlots, gCapacity, slots);
    for (uint32_t slot = gCapacity; slot < capacity; ++slot) slots[slot] = {nullptr, 1, (slot + 1) % capacity};
    if (detail::gTrackedSlots != &gNobody) delete[] detail::gTrackedSlots;
    detail::gTrackedSlots = slots;
    gFirstFree = gCapacity;
    gCapacity = capacity;
}

}  // namespace

detail::TrackedSlot* detail::gTrackedSlots = &gNobody;

Tracked::Tracked() {
    if (gFirstFree == 0) Grow();
    detail::TrackedSlot& entry = detail::gTrackedSlots[gFirstFree];
    mTrackingId = {gFirstFree, entry.generation};
    gFirstFree = entry.nextFree;
    entry.object = this;
}

void Tracked::Retire() {
    // An object that is already retired, or whose identity another took over, no longer resolves
    // to itself, so a second call changes nothing.
    if (mTrackingId.Resolve() != this) return;
    detail::gTrackedSlots[mTrackingId.slot] = {nullptr, mTrackingId.generation + 1, gFirstFree};
    gFirstFree = mTrackingId.slot;
}

void Tracked::TakeIdentityOf(Tracked& other) {
    Retire();
    mTrackingId = other.mTrackingId;
    detail::gTrackedSlots[mTrackingId.slot].object = this;
}

}  // namespace kage
