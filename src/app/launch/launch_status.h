// The frame-rate display as the tiers below see it.
#pragma once

namespace kage {

class StatusService;

// Calls the Status there is at each call.
StatusService& LaunchStatus();

}  // namespace kage
