#include "base/not_built.h"

#include "unit/registry/unit_object_manager.h"

namespace kage {}  // namespace kage
