// Turns the pointer events of an element into callbacks.
#pragma once

#include "engine/core/component.h"

namespace kage {

class GUIEventListener : public Component {};

}  // namespace kage
