// The hit shapes of the skill tables, run as area queries for the caster's enemies.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class IUnitObject;
struct SkillRangeInfo;

// Fills `into` with the caster's enemies inside the row's shape around `point`, the shape facing `forward`: a ring
// or a disc (whose units in their birth action are left out) on the ground, a ball, a sector, or a rectangle that
// starts at the caster and ignores the point. A negative radius or angle finds nobody. False, with `into` untouched,
// for the single shape and the kinds that have no shape.
bool SearchHitShape(const SkillRangeInfo& row, const Ref<IUnitObject>& caster, Vector3 point, Vector3 forward,
                    List<Ref<IUnitObject>>& into);

}  // namespace kage
