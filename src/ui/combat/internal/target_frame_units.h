// What the target frames read of units, shared by the panel's topic files.
#pragma once

#include "base/any.h"
#include "base/ref.h"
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
Ref<RoleObject> LocalRole();
Ref<IUnitObject> FindUnit(ObjID id);
// The local player's lock target, if any.
Ref<IUnitObject> LockTarget();
void SetShown(const Ref<SceneObject>& object, bool shown);
bool IsShown(const Ref<SceneObject>& object);
// Server properties: "Hp", and the total of "MaxHp" and "MaxHpAdd".
double Hp(const IUnitObject& unit);
double TotalHp(const IUnitObject& unit);
double Mp(const IUnitObject& unit);
double TotalMp(const IUnitObject& unit);
int Level(const IUnitObject& unit);

}  // namespace target_frame
}  // namespace kage
