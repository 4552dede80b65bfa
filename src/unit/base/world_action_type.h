// The kinds of link by which one unit follows another, as the NPC rows' "CarryType" numbers them.
#pragma once

namespace kage {

enum class WorldActionType : int { No = -1, Carry = 0, Lift = 1, Embrace = 2, Hide = 3 };

}  // namespace kage
