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
    // The shares of a turn that each frame makes toward the target facing, plain and while lifting; degrees a second
    // while riding a carrier.
    float mRotateLerp = 0.3f;
    float mRotateLiftLerp = 0.3f;
    float mCarrierRotateSpeed = 0;
    // Escorts a quest-flow NPC.
    bool mIsFlowQuestNpc = false;
    // The air-wall probe touches a wall; a path cannot start while it does.
    bool mIsInCollision = false;
    // The collider that walks the player over air walls, on exactly while its controller is off.
    void EnableAirWalkRoleCollision(bool enable);
    // Asks for the fast run to keep up with a captain who runs fast and is far.
    void CheckFollowSpeed();
};

}  // namespace kage
