#include "base/not_built.h"

namespace kage {}  // namespace kage
