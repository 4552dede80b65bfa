// Marks a model whose effects must be restarted when it comes back out of the pool.
#pragma once

#include "engine/core/component.h"

namespace kage {

class NcResume : public Component {};

}  // namespace kage
