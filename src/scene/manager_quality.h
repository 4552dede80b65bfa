// The rendering quality as the tiers below see it.
#pragma once

namespace kage {

class QualityService;

// Calls the QualityManager there is at each call.
QualityService& ManagerQuality();

}  // namespace kage
