// Slides a panel out when the screen is cleared, and back afterwards.
#pragma once

#include "engine/core/component.h"

namespace kage {

class PanelHideTween : public Component {};

}  // namespace kage
