#include "base/not_built.h"

#include "fx/effect_manager.h"

namespace kage {}  // namespace kage
