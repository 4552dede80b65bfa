// The camera's full-screen blur, which a skill's clip switches on and off through its enabled state. Its look (the
// pass and its settings) comes with the camera's image effects; until then an enabled blur draws nothing.
#pragma once

#include "engine/core/component.h"

namespace kage {

class Kotrel_Blur : public Component {};

}  // namespace kage
