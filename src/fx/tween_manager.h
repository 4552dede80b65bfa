// The game's front to the engine's tweens.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class TweenManager : public Manager<TweenManager> {};

}  // namespace kage
