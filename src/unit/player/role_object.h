// The local player's unit.
#pragma once

#include "base/list.h"
#include "unit/base/i_unit_object.h"

namespace kage {

class RoleObject : public IUnitObject {
public:
    void LockTargetClear();
    // The templates that its job and skills need.
    Shared<List<std::string>> GetRolePreloadRes() const;
    // Shown in place of a real shadow.
    Ref<SceneObject> CircleShadow;
    // 0 unless a quick-time event runs.
    int mQteType = 0;
    Ref<IUnitObject> mLockTarget;
    float mRotateLerp = 0;
    NO_SCRIPT float mCarrierRotateSpeed = 1;
    bool mAtkPress = false;
    // The role guid of the team captain that the player follows; 0 for none.
    PROPERTY int64_t CaptainID() const { return mCaptainID; }
    void SetCaptainID(int64_t captain) { mCaptainID = captain; }
    // The animator plays a run, in or out of a fight; false without an animator.
    PROPERTY bool isRunOrFightRun() const;

private:
    int64_t mCaptainID = 0;
};

}  // namespace kage
