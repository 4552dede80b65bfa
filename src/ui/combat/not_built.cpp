#include "base/not_built.h"

#include "ui/combat/joy_stick_panel.h"

namespace kage {

void JoyStickPanel::OnDisConnectBuffClear() { NOT_BUILT(); }

}  // namespace kage
