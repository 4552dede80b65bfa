// Asks the operating system what machine this is.
#pragma once

#include "engine/core/device.h"

namespace kage {

// Leaves alone whatever it cannot find out.
void ReadMachineFacts(DeviceFacts& facts);
void ReadBattery(DeviceFacts& facts);

}  // namespace kage
