// The player's hired-killer mission.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class HiredKillerManager : public Manager<HiredKillerManager> {};

}  // namespace kage
