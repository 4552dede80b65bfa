// Shows the handle by which the player climbs, near a place to climb.
#pragma once

#include "scene/scene_func_checker.h"

namespace kage {

class PlayerClimbHandleChecker : public CheckerBase {};

}  // namespace kage
