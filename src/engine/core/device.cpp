/*
 * Holds the one set of device facts and restores its defaults at engine shutdown.
 */
#include "engine/core/device.h"

#include "engine/core/engine.h"

namespace kage {
namespace {
const FrameSystem gReset(FramePhase::Shutdown, [] { Device::EditFacts() = {}; });
}  // namespace

DeviceFacts& Device::EditFacts() {
    static DeviceFacts facts;
    return facts;
}

}  // namespace kage
