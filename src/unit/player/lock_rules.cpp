/*
 * Computes lock-on values from its arguments alone, with no scene access or shared state, so its
 * functions can be called in any order.
 */
#include "unit/player/lock_rules.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "unit/npc/npc_rules.h"

namespace kage {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr int kSectorShape = 1;

}  // namespace

LockTuning ReadLockValue(std::string_view value, LockTuning kept) {
    const List<std::string> fields = Split(value, ',');
    const auto has = [&fields](int index) { return index < fields.Count(); };
    LockTuning tuning = kept;
    if (has(0)) tuning.lockRad = FloatOr(fields[0]);
    if (has(1)) tuning.lockAngle = FloatOr(fields[1]);
    if (has(2)) tuning.rangeRad = FloatOr(fields[2]);
    if (has(3)) tuning.rangeType = IntOr(fields[3]) == kSectorShape;
    // For a sector the hold-off stays as in `kept` too, even when field 6 is there. Without field
    // 3 the shape in `kept` decides.
    if (tuning.rangeType) return tuning;
    if (has(4)) tuning.rectWidth = static_cast<float>(IntOr(fields[4]));
    if (has(5)) tuning.rectHeight = static_cast<float>(IntOr(fields[5]));
    if (has(6)) tuning.disableLockFrame = IntOr(fields[6]);
    return tuning;
}

float LockElevation(Vector3 from, Vector3 to) {
    const float distance = Vector3::Distance(from, to);
    if (distance <= 0) return 0;
    const float height = to.y - from.y;
    // Rounding can push the ratio just above 1, where asin gives no number, hence the cap. A
    // target 4 m away and 3 m up has distance 5 and ratio 0.6, about 36.9 degrees; 3 m down gives
    // -36.9.
    const float degrees = std::asin(std::min(1.0f, std::abs(height) / distance)) * kRadiansToDegrees;
    return height < 0 ? -degrees : degrees;
}

// A type not listed falls to the default and is refused.
bool IsLockableNpcType(int npcType) {
    using T = NORMAL_NPC_TYPE;
    switch (npcType) {
        case T::NPC_TYPE_NOMAL:
        case T::NPC_TYPE_ELITE:
        case T::NPC_TYPE_BOSS:
        case T::NPC_TYPE_AREN_NPC:
        case T::NPC_TYPE_NORMAL_BOSS:
        case T::NPC_TYPE_WORLD_Chump:
        case T::NPC_TYPE_WORLD_BOSS:
        case T::NPC_TYPE_GUIDE:
            return true;
        default:
            return false;
    }
}

}  // namespace kage
