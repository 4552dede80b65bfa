/*
 * Compares two pointers by the distance each reports; neither may be null.
 */
#include "game_tools/dist_sort.h"

#include "unit/move/jump_pointer_renderer.h"

namespace kage {
namespace {

// A NaN on either side gives 0, a tie.
int NearestFirst(float x, float y) { return (x > y) - (x < y); }

}  // namespace

int JumpDistSort::Compare(Ref<JumpPointerRenderer> x, Ref<JumpPointerRenderer> y) {
    return NearestFirst(x->GetDistance(), y->GetDistance());
}

}  // namespace kage
