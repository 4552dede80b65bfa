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

    // The leader of the team that the local player was last in.
    int64_t mRoleLeaderID = 0;
    // The basic skills of the current shape.
    int64_t mAttackId = 0;
    int64_t mRollId = 0;
    int64_t mStuntId = 0;
    int64_t mDashId = 0;
    int64_t mRollBackId = 0;
    // Asks the combat screen to check which skill buttons show.
    bool CheckSkillVisble = false;

    // The base skills of a role model that has them in the game data.
    void BindModelSkill(std::string modelId);
    // The lock-on, turn-speed and attack-timing values of a model.
    void SetLockData(std::string modelId);
    void SetRotateLerpData(std::string modelId);
    void SetAtkUpTimeData(std::string modelId);
};

}  // namespace kage
