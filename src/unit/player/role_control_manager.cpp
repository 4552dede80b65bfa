/*
 * Decides each frame whether the player may steer the unit and, if so, whether the input stops it,
 * turns it or moves it. OnUpdate keeps the unit, counts the no-turn and no-control windows and
 * calls InputUpdate once both have run out. InputUpdate passes a chain of refusals, samples the
 * input, cancels what movement interrupts and only then picks the move, so the order of its checks
 * decides what gets cancelled. InputUpdate and the two stop methods use mRole without a check and
 * need it set beforehand.
 */
#include "unit/player/role_control_manager.h"

#include <cmath>

#include "camera/camera_manager.h"
#include "combat/buff_component.h"
#include "combat/skill_component.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "engine/core/input.h"
#include "engine/core/scene_transform.h"
#include "net/model/game_scene_obj.h"
#include "scene/scene_object_manager.h"
#include "scene/story_play_manager.h"
#include "ui/widgets/touch_input.h"
#include "ui/widgets/touch_joystick.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/base/unit_motion_rules.h"
#include "unit/move/move_component.h"
#include "unit/player/role_control_rules.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

using Events = ClientEventDefine;

// Buff types that freeze the input, and that slow it below kSlowestRunRatio of the run speed.
constexpr BuffType kBuffFreezesInput = BuffType_11;
constexpr BuffType kBuffSlowsRun = BuffType_12;
constexpr float kSlowestRunRatio = 0.4f;
constexpr std::string_view kPartnerChangeTimer = "PartnerChangeTimerKey";
constexpr std::string_view kSkillState = "FSMSTATE_SKILL";

bool IsFlying(const RoleObject& role) { return role.MoveComponent && role.MoveComponent->mIsFly; }

// The bow is drawn while the unit shows its own model.
bool InArrowMode(const RoleObject& role) { return role.mIsArrow && !role.ChangeResource; }

void Raise(uint16_t event, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event, argument);
}

}  // namespace

void RoleControlManager::OnCreated() {
    mUnControlIndex = 0;
    mUnControlCount = 0;
}

void RoleControlManager::OnUpdate() {
    // The lock halts the whole tick: the windows stop counting as well and go on from where they
    // stood once it is lifted.
    if (mLockMove) return;
    const Ref<RoleObject> current = LocalPlayer();
    if (!current || !current->DataObject) return;
    // Only an empty mRole is filled; otherwise `current` merely shows that a player with data
    // exists.
    if (!mRole) {
        mRole = current;
        // Later changes come through the unit's handler of "MoveSpeed", by the same rule.
        const float speed = mRole->DataObject->QueryPropFloat("MoveSpeed");
        if (UnitMotionRules::IsUsableSpeed(speed)) {
            mMoveSpeed = speed;
        } else {
            LogManager::LogError("MoveSpeed is no usable speed: ", speed);
        }
    }
    if (!mRole->Transform()) return;
    // Streaming sees the position from before this frame's input, and runs during the windows too.
    if (const Ref<SceneObjectManager> streaming = SceneObjectManager::Instance()) {
        streaming->OnUpdate(mRole->Transform()->Position());
    }
    // Both windows hold back all input and count side by side. With 3 no-turn and 5 no-control
    // frames, both advance for three frames, the second alone for two more, and input is read on
    // the sixth.
    if (mUnRotateIndex < mUnRotateCount) {
        ++mUnRotateIndex;
        if (mUnControlIndex < mUnControlCount) ++mUnControlIndex;
    } else if (mUnControlIndex < mUnControlCount) {
        ++mUnControlIndex;
    } else {
        InputUpdate();
    }
    Update_InteractiveGrass();
}

void RoleControlManager::SetUnControl(int frame) {
    // With 10 frames asked for and 4 counted, 6 are left: a request for 5 is dropped, while one
    // for 6 starts a new count.
    if (mUnControlCount - mUnControlIndex > frame) return;
    mUnControlIndex = 0;
    mUnControlCount = frame;
    // Making the present rotation the target leaves a carrier no turn outstanding as the window
    // starts.
    if (mRole && mRole->mIsCarrier && mRole->Transform()) mRole->targetRotation = mRole->Transform()->Rotation();
}

void RoleControlManager::SetUnRotate(int frame) {
    if (mUnRotateCount - mUnRotateIndex > frame) return;
    mUnRotateIndex = 0;
    mUnRotateCount = frame;
}

void RoleControlManager::SampleInput(Vector4& into) {
    into.x = Input::Axis("Horizontal");
    into.y = Input::Axis("Vertical");
    const Ref<TouchJoystick> stick = TouchInput::MainJoystick();
    // Without a main stick the stick's half keeps what it had.
    if (!stick) return;
    // A released stick is written as 0, so the last deflection can't linger as input.
    const bool held = stick->JoystickPress;
    into.z = held ? TouchInput::GetAxis(TouchInput::kMoveHorizontal) : 0;
    into.w = held ? TouchInput::GetAxis(TouchInput::kMoveVertical) : 0;
}

// The pairs are never mixed: keys (0, 1) with stick (0.5, 0.5) give (0, 1). When the result is
// false, `pair` is left untouched.
bool RoleControlManager::GivenPair(const Vector4& input, Vector2& pair) {
    if (input.x != 0 || input.y != 0) {
        pair = {input.x, input.y};
        return true;
    }
    if (input.z != 0 || input.w != 0) {
        pair = {input.z, input.w};
        return true;
    }
    return false;
}

void RoleControlManager::InputUpdate() {
    RoleObject& role = *mRole;
    if (role.isHandStand != 0) {
        // NormalStop clears mIsMoving unless the unit flies, so a grounded unit is stopped once,
        // not every frame.
        if (mIsMoving) NormalStop();
        return;
    }
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    if (story && story->PlayCGing) return;
    if (role.mMoveType == GameDefine::MoveType::FLY) return;
    if (!role.SkillComponent || !role.SkillComponent->SkillControlState()) return;
    // HasBuff gives -1 when the buff is absent. A missing component refuses input just as the buff
    // does.
    if (!role.BuffComponent || role.BuffComponent->HasBuff(kBuffFreezesInput) != -1) return;
    const Shared<GameSceneObj>& data = role.DataObject;
    if (role.BuffComponent->HasBuff(kBuffSlowsRun) != -1) {
        // With RunSpeed 5 and RunSpeedAdd -3.5 the ratio is 0.3 and input is refused; with -2 it
        // is 0.6 and passes.
        const float run = data->QueryPropFloat("RunSpeed");
        // A run speed of 0 gives no number, which lets the input through.
        if ((run + data->QueryPropFloat("RunSpeedAdd")) / run < kSlowestRunRatio) return;
    }
    const Ref<AnimatorComponent> animator = role.AnimatorComponent;
    // Waits until the unit can move again, then drops the flag. That frame's input is still
    // skipped, so steering resumes on the next one at the earliest.
    if (mPassiveMove) {
        if (role.CantMove()) return;
        if (role.IsDead()) {
            role.Stop();
            if (animator) animator->ForcePlayAction(std::string(ActionDefine::GetHitGroundLay), true, false, 0);
        }
        mPassiveMove = false;
        return;
    }
    if (role.CantRotate() || data->QueryPropInt("Dead") == 1) return;
    if (animator && (animator->isDash() || animator->isHurt() || animator->isBorn())) return;

    SampleInput(mOffset);
    Vector2 pair;
    const bool arrow = InArrowMode(role);
    // A frame without input is what re-arms BreakAutoPath for the next press.
    if (!GivenPair(mOffset, pair)) {
        arrow ? ArrowStop() : NormalStop();
        mBreakAutoFindDispatched = false;
        return;
    }
    // Idle frames return above, so the flag waits for the first frame with input and uses that one
    // up.
    if (mPrepareSkill) {
        mPrepareSkill = false;
        return;
    }
    if (animator && animator->isInTransition()) return;
    // Set ahead of the remaining refusals, so a frame that ends below without a step still counts
    // as steering and restarts NormalStop's idle count.
    mAtkStopSended = false;
    mIsSelectCopy = false;
    mIsMoving = true;
    indexWSAD = 0;
    // Ending a social action takes up this frame; the step can come on a later one.
    if (StopSocialcontact()) return;
    if (animator && (animator->isCarryUpAndDown() || animator->isLiftUp())) return;
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (animator && animator->isCS() && timers && timers->HasTimer(kPartnerChangeTimer)) return;

    Raise(Events::BreakProgress);
    mIsPress = true;
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (camera) camera->SetInAutoMode(false);
    Raise(Events::JoyStack_Start);
    // BreakProgress and JoyStack_Start go out on each frame that gets this far, but this event
    // only once until the input is let go.
    if (!mBreakAutoFindDispatched) {
        mBreakAutoFindDispatched = true;
        Raise(Events::BreakAutoPath);
    }
    if (role.IsFindingPath()) role.StopAutoMove(false, true);
    role.IsGathering = false;
    if (role.IsTransfer()) role.SetIsTransfer(false);
    role.IsAnimatorMoving = false;

    // Comes after the cancellations, so merely turning also ends auto-pathing and gathering.
    if (mJoystickPress) return JoyStickAutoRotate(pair.x, pair.y);

    const bool windTarget = animator && animator->isSkillWindTarget();
    // Kept as a lambda because a flying unit with the bow drawn must turn before it takes this
    // step.
    const auto windStep = [&] { WindTargetMove(StickAngle(Primed(pair).x, Primed(pair).y)); };
    if (!arrow) return windTarget ? windStep() : NormalMove();

    if (IsFlying(role) && camera && !camera->InRestCamera()) RotateXZImmediately();
    if (windTarget) return windStep();
    const bool inSkill = role.FSMComponent && role.FSMComponent->InState(kSkillState);
    if (role.mAtkPress && !inSkill && !(animator && animator->isSkillWindTarget_Attack_Back())) {
        const std::string action = GetQuadrantAction(pair.x, pair.y);
        if (animator) animator->ForcePlayAction(action, false, false, 0);
        ArrowMove(StickAngle(Primed(pair).x, Primed(pair).y), action);
        // The bow walk itself doesn't turn the unit, so this keeps it facing its lock target while
        // it steps in another direction.
        if (role.mLockTarget) role.Turn2Target(role.mLockTarget);
        return;
    }
    // While the attack is held or a skill runs, only a wind skill or one of the listed carry, lift
    // and back-skill states may still walk; otherwise the input moves nothing.
    if (role.mAtkPress || inSkill) {
        const bool carrying = animator && (animator->isCarryIdle() || animator->isCarryWalk() ||
                                           animator->isLiftIdle() || animator->isLiftWalk() || animator->isBackSkill());
        if ((inSkill && animator && animator->isSkillWind()) || carrying) NormalMove();
        return;
    }
    // The run attack first gives way to FightRun; this frame takes no step.
    if (animator && animator->isRunAttack()) {
        animator->ForcePlayAction("Empty", true, false, 1);
        animator->ForcePlayAction("FightRun", false, false, 0);
        return;
    }
    NormalMove();
}

void RoleControlManager::NormalStop() {
    RoleObject& role = *mRole;
    if (IsFlying(role)) return;
    mIsPress = false;
    mIsMoving = false;
    const Ref<AnimatorComponent> animator = role.AnimatorComponent;
    const bool walking = animator && (animator->isRun() || animator->isCarryWalk() || animator->isLiftWalk() ||
                                      animator->isEmbraceWalk());
    // Auto-battle that has a lock target isn't stopped for lack of input unless the unit shows one
    // of the walks above. A unit finding its path is left alone in either case.
    if (role.IsFindingPath() || !(walking || (role.AutoFight() && !role.mLockTarget))) return;
    role.StopAutoMove(false, true);
    if (role.IsMoving()) {
        role.SetIsMoving(false);
        SendStop2Server();
    }
    // The server hears of the stop on the first idle call that finds the unit moving, but the unit
    // itself is stopped later: with maxWSAD at 5, four calls return here and the fifth goes on.
    if (++indexWSAD < maxWSAD) return;
    indexWSAD = 0;
    role.Stop();
}

// Unlike NormalStop it counts no idle frames: the first call that finds a carry, run or run-attack
// state reports and stops at once.
void RoleControlManager::ArrowStop() {
    RoleObject& role = *mRole;
    if (IsFlying(role)) return;
    mIsPress = false;
    mIsMoving = false;
    const Ref<AnimatorComponent> animator = role.AnimatorComponent;
    if (role.IsFindingPath() || (role.AutoFight() && role.mLockTarget) || !animator) return;
    const bool carrying = animator->isCarryWalk() || animator->isLiftWalk();
    const bool running = animator->isRun() || animator->isEmbraceWalk();
    if (!carrying && !running && !animator->isRunAttack()) return;
    // The order picks the report: carrying wins over a run attack, and a run attack over a plain
    // run.
    if (carrying) {
        SendArrowCarryStop2Server();
    } else if (animator->isRunAttack()) {
        SendRunAtkStop2Server();
    } else {
        SendStop2Server();
    }
    role.Stop();
    // The unit declined to stop.
    if (role.IsMoving()) {
        role.SetIsMoving(false);
        SendStop2Server();
    }
}

// At most one action is ended per call, the first that matches. The ACT state is reported to the
// server directly, the others raise an event.
bool RoleControlManager::StopSocialcontact() {
    if (!mRole || !mRole->AnimatorComponent) return false;
    const AnimatorComponent& animator = *mRole->AnimatorComponent;
    if (animator.isACT()) {
        SendStopChuangong();
        return true;
    }
    // The states are all queried as the array is built; its order then sets which one wins.
    const std::pair<bool, uint16_t> broken[] = {
        {animator.isGather(), Events::Break_Gather},
        {animator.isSitDown(), Events::Break_SitState},
        {animator.isSealIng(), Events::Break_BattleSeal},
    };
    for (const auto& [inState, event] : broken) {
        if (!inState) continue;
        Raise(event);
        return true;
    }
    return false;
}

}  // namespace kage
