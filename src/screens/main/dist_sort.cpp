/*
 * Ranks two pointers for sorting: a negative result puts x first, and distances are compared just
 * when no earlier test has decided.
 */
#include "screens/main/dist_sort.h"

#include "screens/main/direct_renderer.h"

namespace kage {
namespace {

constexpr float kCloseBy = 6;

// Distances 8 and 12 give 0 - 1 = -1; equal ones give 0.
int NearestFirst(float x, float y) { return (x > y) - (x < y); }

}  // namespace

int DistSort::Compare(Ref<DirectRenderer> x, Ref<DirectRenderer> y) {
    if (x->InCamera()) return x->IsBehindCollision() ? -1 : 1;
    if (y->InCamera()) return y->IsBehindCollision() ? 1 : -1;
    if (x->GetDistance() < kCloseBy) return 1;
    if (y->GetDistance() < kCloseBy) return -1;
    return NearestFirst(x->GetDistance(), y->GetDistance());
}

}  // namespace kage
