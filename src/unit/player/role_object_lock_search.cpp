// The lock searches: the registry's area query for a shape, then the common filter and the nearest or least turned.
#include "engine/core/scene_transform.h"
#include "net/model/game_scene_obj.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/lock_rules.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kEnemyRecord = "EnemyRecord";
constexpr int kEnemyNameColumn = 1;

}  // namespace

// A missing unit or one without a transform gives 0, which lies inside a non-negative elevation
// limit. Callers therefore have to test for both before they rely on InLockElevation.
float RoleObject::GetLockDegree(Ref<IUnitObject> unit) {
    if (!unit || !unit->Transform()) return 0;
    return LockElevation(Position(), unit->Position());
}

// Both bounds are inclusive: with mDegree at 30, elevations from -30 to 30 pass and 31 fails.
bool RoleObject::InLockElevation(const Ref<IUnitObject>& unit) {
    const float elevation = GetLockDegree(unit);
    return elevation >= -mDegree && elevation <= mDegree;
}

// The common filter of the searches. Players of the own team drop out, an NPC must also pass
// ExclusiveCanBeAttack, and a unit that is neither passes on visibility and elevation alone. The
// null and transform tests stand first because the later ones dereference the unit.
bool RoleObject::IsLockCandidate(const Ref<IUnitObject>& unit) {
    if (!unit || !unit->Transform() || !unit->SelfVisible || !InLockElevation(unit)) return false;
    if (unit.As<PlayerObject>() && unit->IsMyTeam()) return false;
    return !unit.As<NpcObject>() || UnitObjectManager::ExclusiveCanBeAttack(Ref<IUnitObject>(this), unit);
}

// Reads whatever the last area query left in mLockCandidates, so a query has to run just before
// it. On equal distances the earlier unit in the list stays.
Ref<IUnitObject> RoleObject::NearestLockCandidate() {
    Ref<IUnitObject> best;
    float bestDistance = 0;
    for (int i = 0; i < mLockCandidates.Count(); ++i) {
        const Ref<IUnitObject> unit = mLockCandidates[i];
        if (!IsLockCandidate(unit)) continue;
        const float distance = Vector3::Distance(Position(), unit->Position());
        // The test for an empty best lets the first accepted unit in, since no distance is below
        // the starting 0.
        if (!best || distance < bestDistance) {
            best = unit;
            bestDistance = distance;
        }
    }
    return best;
}

Ref<IUnitObject> RoleObject::GetNearestEnemyInRange(bool circle) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!Transform() || !units) return {};
    const Vector3 forward = Transform()->Forward();
    if (circle) {
        units->GetEnemysInCircle(Ref<IUnitObject>(this), Position(), forward, mRangeRad, 0, true, mLockCandidates);
    } else {
        units->GetEnemysInSector(Ref<IUnitObject>(this), Position(), forward, mLockRad, mLockAngle, mLockCandidates);
    }
    return NearestLockCandidate();
}

Ref<IUnitObject> RoleObject::GetNearestEnemyInRect(Ref<SceneTransform> t, float width, float length) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!t || !units) return {};
    // The transform gives the rectangle its heading; the nearest unit is still measured from this
    // unit's own position.
    units->GetEnemysInRect(Ref<IUnitObject>(this), t->Forward(), width, length, mLockCandidates);
    return NearestLockCandidate();
}

Ref<IUnitObject> RoleObject::GetAngleNestEnemyInRange() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!Transform() || !units) return {};
    const Vector3 forward = Transform()->Forward();
    units->GetEnemysInSector(Ref<IUnitObject>(this), Position(), forward, mLockRad, mLockAngle, mLockCandidates);
    // A listed adversary wins over a smaller turn. It is the first one in list order, not the
    // nearest.
    if (const Ref<IUnitObject> adversary = CheckIsHaveAdversary(mLockCandidates)) return adversary;
    // Heights drop out of the angle, as the elevation filter has already limited them. A unit 10
    // degrees aside at distance 20 thus beats one 40 degrees aside at distance 2.
    temp1 = forward.XZ().Normalized();
    Ref<IUnitObject> best;
    float bestAngle = 0;
    for (int i = 0; i < mLockCandidates.Count(); ++i) {
        const Ref<IUnitObject> unit = mLockCandidates[i];
        if (!IsLockCandidate(unit)) continue;
        temp2 = (unit->Position() - Position()).XZ().Normalized();
        const float angle = Vector2::Angle(temp1, temp2);
        if (!best || angle < bestAngle) {
            best = unit;
            bestAngle = angle;
        }
    }
    return best;
}

Ref<IUnitObject> RoleObject::SteeringMeleeSearch() {
    return mRangeType ? GetNearestEnemyInRange(false) : GetNearestEnemyInRect(JoyLockTrans(), mRectWidth, mRectHeight);
}

Ref<IUnitObject> RoleObject::CheckIsHaveAdversary(const List<Ref<IUnitObject>>& list) {
    for (int i = 0; i < list.Count(); ++i) {
        const Ref<IUnitObject> unit = list[i];
        if (unit && unit.As<PlayerObject>() && unit->Transform() && unit->SelfVisible && InLockElevation(unit) &&
            CheckIsAdversaryByName(unit)) {
            return unit;
        }
    }
    return {};
}

// The names come from the record of the local player, even when another object runs the search. A
// missing record means no adversary.
bool RoleObject::CheckIsAdversaryByName(Ref<IUnitObject> unit) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!unit || !role || !role->DataObject || !role->DataObject->FindRecord(kEnemyRecord)) return false;
    const int rows = role->DataObject->GetRecordRows(kEnemyRecord);
    for (int row = 0; row < rows; ++row) {
        if (role->DataObject->QueryRecordString(kEnemyRecord, row, kEnemyNameColumn) == unit->Name) return true;
    }
    return false;
}

}  // namespace kage
