// Plays the story sequences.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class StoryPlayManager : public Manager<StoryPlayManager> {};

}  // namespace kage
