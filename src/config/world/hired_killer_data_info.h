// What the server last told the client of the bounty that the player has taken.
#pragma once

#include <cstdint>
#include <string>

namespace kage {

struct HiredKillerDataInfo {
    // Below 1: no target.
    int64_t TargetRguid = 0;
    std::string TargetName;
    int TargetPower = 0;
    // 0 or less when the server gives none.
    int TargetScene = 0;
    // 1 while the target can be followed.
    int CanFollow = 0;
    // Seconds since the bounty was taken; the client counts it up while the target has a scene.
    int AcceptTime = 0;
};

}  // namespace kage
