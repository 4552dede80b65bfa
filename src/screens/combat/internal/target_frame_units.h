// What the target frames read of units, shared by the panel's topic files.
#pragma once

#include "base/any.h"
#include "base/ref.h"
#include "net/model/stat_value.h"
#include "net/transport/obj_id.h"

namespace kage {

class IUnitObject;
class RoleObject;
class SceneObject;

namespace target_frame {

// The boss frame's enemy kind; every kind below it takes the enemy frame.
constexpr int kBossEnemyType = 3;
constexpr int kOtherPlayerUnitType = 1;
constexpr int kNpcUnitType = 2;

ObjID IdOf(const Any& data);
Ref<IUnitObject> FindUnit(ObjID id);
// The local player's lock target, if any.
Ref<IUnitObject> LockTarget();
void SetShown(const Ref<SceneObject>& object, bool shown);
bool IsShown(const Ref<SceneObject>& object);
// The unit's HP and MP over their totals; nothing over nothing without a server object.
StatValue UnitHp(const IUnitObject& unit);
StatValue UnitMp(const IUnitObject& unit);
int Level(const IUnitObject& unit);

}  // namespace target_frame
}  // namespace kage
