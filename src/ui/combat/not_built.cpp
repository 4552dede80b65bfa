#include "base/not_built.h"

#include "ui/combat/joy_stick_panel.h"

namespace kage {}  // namespace kage
