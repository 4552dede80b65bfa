/*
 * Holds GetHeight, which ignores its arguments and returns 0 after NOT_BUILT.
 */
#include "base/not_built.h"

#include "app/tools/game_tools.h"

namespace kage {

float GameTools::GetHeight(float, float) {
    NOT_BUILT();
    return 0;
}

}  // namespace kage
