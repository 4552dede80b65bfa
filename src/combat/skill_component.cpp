// The component's life: what Init and Clear reset, and the stop when the component is switched off.
#include "combat/skill_component.h"

#include "engine/core/engine.h"
#include "net/model/game_scene_obj.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"

namespace kage {

bool SkillComponent::IsLocalRole() const { return dynamic_cast<RoleObject*>(UnitObject.Get()) != nullptr; }

void SkillComponent::ResetState() {
    SkillId = 0;
    BeSkillId = 0;
    BeSkillIndex = 0;
    BeSkillPos = {};
    BeEffectAddId = 0;
    ActionId = 0;
    SenderPos = {};
    IsReleaseSkill = false;
    RemoteStep = 0;
    RemotePosition = {};
    ArrowAttackCommand = false;
    SkillIndex = 0;
    LockTarget = nullptr;
    mAttack.mAttackStep = 5;
    mMove.mNextTargetPosZ = {};
    mMove.mMoveOrient = true;
}

void SkillComponent::Init() {
    ResetState();
    mTargets.Clear();
    mExptendCallBacks = MakeShared<Map<std::string, ExptendCallBack>>();
    mAttack.mAttackList.Clear();
    mCollider.mColliderMovingIndex = 0;
    mCollider.mColliderMovedFrames = 0;
    InitColliderMove();
}

void SkillComponent::Clear() {
    mTargets.Clear();
    if (mExptendCallBacks) mExptendCallBacks->Clear();
    mExptendCallBacks = nullptr;
    mAttack.mAttackList.Clear();
    UnitObject = nullptr;
    ResetState();
    // A movement or push-back of this unit must not carry the model's next one.
    mMove = {};
    mCollider.mColliderMoving = false;
    mCollider.mColliderMovingIndex = 0;
    mCollider.mColliderMovedFrames = 0;
    // What this use armed (the resume report, a delayed hit-stop) must not reach the model's next unit.
    EndUse();
}

void SkillComponent::OnUpdate() {
    if (mMove.mMoving) CheckMove();
    if (mCollider.mColliderMoving) CheckColliderMove();
}

void SkillComponent::OnDisabled() {
    if (Engine::IsQuitting() || !UnitObject || !UnitObject->DataObject) return;
    // A unit that follows a team leader keeps walking after it.
    if (UnitObject->DataObject->QueryPropInt64("TeamFollowRGUID") < 1) UnitObject->Stop();
}

}  // namespace kage
