// The local player's unit.
#pragma once

#include "base/list.h"
#include "unit/base/i_unit_object.h"

namespace kage {

class RoleObject : public IUnitObject {
public:
    // Clears the lock target when one is set.
    void LockTargetClear();
    Ref<IUnitObject> mLockTarget;
    // The templates that its job and skills need.
    Shared<List<std::string>> GetRolePreloadRes() const;
    // Shown in place of a real shadow.
    Ref<SceneObject> CircleShadow;
    // The air-wall probe touches an air wall.
    PROPERTY bool IsInCollision() const { return mIsInCollision; }
    NO_SCRIPT bool mIsInCollision = false;
    // 0 unless a quick-time event runs.
    int mQteType = 0;
};

}  // namespace kage
