// The quality manager as the tiers below it see it.
#pragma once

namespace kage {

class QualityService;

// Calls the QualityManager there is at each call.
QualityService& ManagerQuality();

}  // namespace kage
