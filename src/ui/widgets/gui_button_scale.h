// Scales a button while it is pressed.
#pragma once

#include "engine/core/component.h"

namespace kage {

class GUIButtonScale : public Component {};

}  // namespace kage
