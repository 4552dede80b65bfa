/*
 * Turns a row's three text parameters into numbers and picks the area query for its shape. Kinds
 * without a query are turned away first, so the caller's list is cleared only for a shape that can
 * be searched.
 */
#include "combat/hit_shapes.h"

#include "combat/step_text.h"
#include "config/combat/skill_rows.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

bool SearchHitShape(const SkillRangeInfo& row, const Ref<IUnitObject>& caster, Vector3 point, Vector3 forward,
                    List<Ref<IUnitObject>>& into) {
    const float param1 = StepFloat(row.HitShapeParam1);
    const float param2 = StepFloat(row.HitShapeParam2);
    const float param3 = StepFloat(row.HitShapeParam3);
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    switch (row.mHitType) {
        case SkillRangeType_CircleTarget:
        case SkillRangeType_CircleHit:
        case SkillRangeType_CircleBall:
        case SkillRangeType_Sector:
        case SkillRangeType_Rect:
            break;
        default:
            return false;
    }
    into.Clear();
    // From here on an empty list with true means that nobody was found, also when there is no
    // manager or caster.
    if (!units || !caster) return true;
    switch (row.mHitType) {
        case SkillRangeType_CircleTarget:
            if (param2 < 0 || param1 < 0) return true;
            // The inner radius picks the query: 2 and 5 search the ring between them, 0 and 5 the
            // whole disc.
            if (param1 != 0) {
                units->GetEnemysInRing(caster, point, forward, param1, param2, 0, into);
            } else {
                units->GetEnemysInCircle(caster, point, forward, param2, 0, true, into);
            }
            return true;
        case SkillRangeType_CircleHit:
        case SkillRangeType_CircleBall:
            if (param2 >= 0) units->GetEnemysInBall(caster, point, forward, param2, 0, into);
            return true;
        case SkillRangeType_Sector:
            if (param2 >= 0 && param3 >= 0) units->GetEnemysInSector(caster, point, forward, param2, param3, into);
            return true;
        default:
            // The point is not passed on, and unlike the round shapes the sizes go through without
            // a test for negative values.
            units->GetEnemysInRect(caster, forward, param3, param2, into);
            return true;
    }
}

}  // namespace kage
