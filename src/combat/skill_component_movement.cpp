// The local player's movement with a skill: a lunge or a step back that the clip starts, moved a little each frame
// along the facing and reported to the server as a custom move; and the slide away from a boss that blocks. Both
// are written in frames of a fixed rate and run on the frame's real time, so that they take their time and cover
// their distance at any frame rate, 8 frames a second as well as 60.
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "camera/camera_manager.h"
#include "combat/buff_component.h"
#include "combat/client_battle_manager.h"
#include "combat/skill_component.h"
#include "combat/step_helpers.h"
#include "config/combat/skill_constants.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "config/core/game_data.h"
#include "engine/core/scene_transform.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/dynamic_walkable_manager.h"
#include "unit/move/move_component.h"

namespace kage {
namespace {

// The frame rate that the per-frame distances of the tables are written for.
constexpr float kTableFrameRate = 30;
// What sums of frame times leave short of a move's end, in frames: without it a move at its very rate would take one
// more frame for a step of nothing.
constexpr float kEndSlack = 1e-3f;

// The frames at `rate` that this frame's real time covers.
float FramesThisFrame(float rate) { return MoveComponent::MoveSeconds() * rate; }

bool Finished(float done, int length) { return done >= static_cast<float>(length) - kEndSlack; }

// No more than what is left of a move of `length` frames, so that a slow frame does not carry it past its end.
float WithinEnd(float frames, float done, int length) { return std::min(frames, static_cast<float>(length) - done); }

}  // namespace

void SkillComponent::OnSkillMovementCallback(int id) {
    if (!IsLocalRole()) return;
    if (UnitObject->FSMComponent) UnitObject->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_SKILL));
    StopColliderMove();
    Moving(id, true);
}

void SkillComponent::Moving(int id, bool active) {
    const Shared<SkillActionInfo> row = SkillData::GetSkillActionInfo(id);
    if (!row) {
        Log::Error("OnMovementCallback null:{}", id);
        return;
    }
    if (row->mDistance == 0 || !std::isfinite(row->mDistance)) return;
    if (row->mFrame <= 0) {
        Log::Error("Moving frame error :{}", row->mFrame);
        return;
    }
    mMove.mMovingFrame = row->mFrame;
    mMove.mMovingIndex = 0;
    mMove.mMovedFrames = 0;
    mMove.mSpeedZ = row->mDistance * StepFrameRate() / row->mFrame;
    mMove.mMoving = true;
    mMove.mActive = active;
    mMove.mForwardSpeed = row->mDistance / row->mFrame;
    mMove.mDynamic = row->mDynamic == 1;
    mMove.mMoveOrient = row->mMoveOrient;
    if (UnitObject) UnitObject->IsAnimatorMoving = true;
}

void SkillComponent::Stoping() {
    mMove.mSpeedZ = 0;
    mMove.mMoving = false;
    mMove.mActive = true;
    mMove.mMovingIndex = 0;
    mMove.mMovedFrames = 0;
    mMove.mMoveOrient = true;
    if (!UnitObject) return;
    UnitObject->IsAnimatorMoving = false;
    UnitObject->StopAutoMove(true, true);
}

void SkillComponent::OnSkillMovementCompleteCallback() {
    if (IsLocalRole()) Stoping();
}

void SkillComponent::CheckMove() {
    if (!IsLocalRole() || !mMove.mMoving || !UnitObject->FSMComponent) return;
    const Ref<FSMComponent> fsm = UnitObject->FSMComponent;
    if (fsm->InState(FSMDefine::FSMSTATE_IDLE) || fsm->InState(FSMDefine::FSMSTATE_RUN)) {
        // The skill has ended by itself; the mover is left alone and nothing is reported.
        mMove.mMoving = false;
        return;
    }
    if (mMove.mSpeedZ == 0) return;
    if ((UnitObject->CantMove() && !UnitObject->CanBeMove()) || !fsm->InSkillMovingState()) return Stoping();
    // Kept: without that buff the move runs on past its frames while the attack or skill state lasts.
    const bool heldBuff = UnitObject->BuffComponent && UnitObject->BuffComponent->HasBuff(BuffType_11) != -1;
    if (heldBuff && Finished(mMove.mMovedFrames, mMove.mMovingFrame)) return Stoping();
    ++mMove.mMovingIndex;
    float frames = FramesThisFrame(kTableFrameRate);
    if (heldBuff) frames = WithinEnd(frames, mMove.mMovedFrames, mMove.mMovingFrame);
    mMove.mMovedFrames += frames;
    if (ClientBattleManager::Instance()->BattleType != BattleTypeEnum::PVP || !mMove.mActive) return;
    const Ref<SceneTransform> transform = UnitObject->Transform();
    if (!transform || !UnitObject->MoveComponent) return;
    const bool ahead = mMove.mForwardSpeed > 0;
    const Vector3 direction = ahead ? transform->Forward() : -transform->Forward();
    const float perFrame = std::fabs(mMove.mForwardSpeed);
    const float speed = std::fabs(mMove.mSpeedZ);
    const Vector3 step = direction * (perFrame * frames);
    mMove.mNextTargetPosZ = step;
    const Vector3 from = UnitObject->Position();
    if (mMove.mDynamic && !DynamicWalkableManager::Instance()->IsValidForDynamicWalk(from + step)) return;
    const Vector3 to = UnitObject->MoveComponent->DirectMove(step);
    mMove.mNextTargetPosZ = to;
    if (mMove.mMoveOrient) {
        ClientBattleManager::Instance()->SendRolePosition2Server(from, to, speed);
    } else {
        ClientBattleManager::Instance()->SendRoleNoOrientPosition2Server(from, to, speed);
    }
}

void SkillComponent::InitColliderMove() {
    if (!IsLocalRole()) return;
    mCollider.mColliderServerSpeed = FloatOr(GameData::GetGameData("ColliderMoveSpeed").value_or(""));
    if (!std::isfinite(mCollider.mColliderServerSpeed)) mCollider.mColliderServerSpeed = 0;
    mCollider.mColliderMovingFrame = IntOr(GameData::GetGameData("ColliderMoveFrame").value_or(""));
    mCollider.mColliderMovingIndex = 0;
    mCollider.mColliderMovedFrames = 0;
    mCollider.mColliderSpeed = mCollider.mColliderServerSpeed / StepFrameRate();
}

void SkillComponent::StartColliderMove() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!UnitObject || !cameras || !cameras->mBoss || !cameras->BossIsCollide) return;
    if (Vector3::Distance(UnitObject->Position(), cameras->mBoss->Position()) < cameras->GetBossCameraDis()) {
        mCollider.mColliderMoving = true;
    }
}

void SkillComponent::CheckColliderMove() {
    if (!IsLocalRole() || !mCollider.mColliderMoving) return;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<IUnitObject> boss = cameras ? cameras->mBoss : Ref<IUnitObject>();
    if (boss && !UnitObject->CantMove() && !Finished(mCollider.mColliderMovedFrames, mCollider.mColliderMovingFrame) &&
        UnitObject->MoveComponent) {
        ++mCollider.mColliderMovingIndex;
        const float frames =
            WithinEnd(FramesThisFrame(StepFrameRate()), mCollider.mColliderMovedFrames, mCollider.mColliderMovingFrame);
        mCollider.mColliderMovedFrames += frames;
        const Vector3 from = UnitObject->Position();
        const Vector3 step = (from - boss->Position()).Normalized() * (mCollider.mColliderSpeed * frames);
        mCollider.mNextColliderTargetPosZ = step;
        const Vector3 to = UnitObject->MoveComponent->DirectMove(step);
        mCollider.mNextColliderTargetPosZ = to;
        ClientBattleManager::Instance()->SendRoleNoOrientPosition2Server(from, to, mCollider.mColliderServerSpeed);
        return;
    }
    StopColliderMove();
    Stoping();
}

void SkillComponent::StopColliderMove() {
    mCollider.mColliderMovingIndex = 0;
    mCollider.mColliderMovedFrames = 0;
    mCollider.mColliderMoving = false;
}

}  // namespace kage
