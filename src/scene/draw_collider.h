// A mark that scene objects may carry. It does nothing.
#pragma once

#include "engine/core/component.h"

namespace kage {

class DrawCollider : public Component {};

}  // namespace kage
