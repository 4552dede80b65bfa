// A unit's head-up display: its plate over the head.
#pragma once

#include "engine/core/component.h"

namespace kage {

class HUD : public Component {};

}  // namespace kage
