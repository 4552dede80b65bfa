// How a unit takes up the server's motions and locations, stops, and walks a story copy's path.
#include <cmath>
#include <string>

#include "common/log_manager.h"
#include "config/core/game_data.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/script_anim_compnent.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/base/unit_facing.h"
#include "unit/base/unit_motion_rules.h"
#include "unit/move/fly_component.h"
#include "unit/move/hang_component.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_control_manager.h"

namespace kage {

namespace {

using Mode = ClientConstDefine::MOTION_MODE;
using MoveType = GameDefine::MoveType;

// The mover is handed motions with this vertical speed, in metres a second.
constexpr float kServerJumpSpeed = 15;
// Heights are sampled from this far above a server destination, and of a snapped position, in metres.
constexpr float kDestinationProbe = 0.5f;
constexpr float kLocationProbe = 2.0f;
// The watchdog looks on every such frame, and counts less than this as standing still, in metres.
constexpr int kVertifyEveryFrames = 10;
constexpr float kStandStillDistance = 0.01f;
// An NPC of this type is never stopped by the server.
constexpr int kMarryNpcType = GameDefine::NPC_TYPE_MARRYNPC;
constexpr std::string_view kQtePanel = "QtePanel";
constexpr std::string_view kConvoyNpc = "ConvoyNpc";
constexpr std::string_view kPatrolNpc = "PatrolNpc";
constexpr std::string_view kAlpha = "_Alpha";

// Without a nav mesh manager the point keeps its own height, so a unit is still placed at the
// server's y instead of at zero.
float GroundHeight(Vector3 point, float probe) {
    const auto nav = NavMeshDataManager::Instance();
    return nav ? nav->GetGroundHeight(point, probe) : point.y;
}

// A server position or facing that is not a number would carry the unit out of the world.
bool Usable(Vector3 point, float orient) { return point.IsFinite() && std::isfinite(orient); }

// The replay flag goes straight to ForcePlayAction; a unit that has no animator yet skips the
// action and goes on with the rest of its motion.
void PlayAction(const Ref<AnimatorComponent>& animator, std::string_view action, bool replay) {
    if (animator) animator->ForcePlayAction(std::string(action), replay, false, 0);
}

}  // namespace

// Reads the destination from the data object, puts it on the ground, makes sure that a mover
// exists and hands the motion to it. CheckFirstMove calls this again to take up a motion that the
// data object already holds.
void IUnitObject::OnMoving() {
    if (!DataObject || mIsBeEmbrace()) return;
    // While the local player follows a path of his own, the server's destination is dropped here,
    // before a mover is looked up or created, so that it cannot pull him off that path.
    if (UnitKinds::IsRole(*this) && IsFindingPath()) return;
    Vector3 dest{DataObject->GetDestX(), DataObject->GetDestY(), DataObject->GetDestZ()};
    dest.y = GroundHeight(dest, kDestinationProbe);
    if (!MoveComponent) {
        // Taken up directly rather than through the adder, whose first-move check would replay this motion twice
        // and whose kind filter would leave the unit standing where the server has it move.
        if (!Object()) return;
        // A component that is already on the object is reused before a new one is added, so that
        // the object does not end up with two movers.
        MoveComponent = Object()->GetComponent<kage::MoveComponent>();
        if (!MoveComponent) MoveComponent = Object()->AddComponent<kage::MoveComponent>();
        if (!MoveComponent) return;
        // A mover found on the object may have been left disabled when an earlier model was given
        // up. It is switched on and given its unit before Initialize runs, and the listener is
        // bound last.
        MoveComponent->SetEnabled(true);
        MoveComponent->UnitObject = this;
        MoveComponent->Initialize();
        // Bound as the adder binds it: without it a unit slides to the server's destination without its run.
        MoveComponent->moveListener.Clear();
        MoveComponent->moveListener.Add({this, &IUnitObject::MoveState});
    }
    MoveComponent->PustMotion(DataObject->GetMode(), DataObject->GetDestOrient(), dest, DataObject->GetMoveSpeed(),
                              kServerJumpSpeed);
}

// Applies one motion. The checks before the switch can drop it; the switch then records the mode,
// turns the unit and starts the move as the mode asks. Cases that return before setMode, such as
// the jumps, leave CurrentMotionMode as it was, so keep that order when adding a mode.
void IUnitObject::OnMoving(int imode, float orient, Vector3 vecDest, float speed, float jumpSpeed) {
    const auto scenes = GameSceneManager::Instance();
    // A motion that comes before the scene is ready is dropped, not queued.
    if (!scenes || !scenes->SceneReady()) return;
    // Tested before any field is written, so a bad motion leaves speed, mode and facing as they
    // were.
    if (!Usable(vecDest, orient) || !std::isfinite(speed)) {
        LogManager::LogWarning("motion skipped for ", ObjectID, ": not a number");
        return;
    }
    const int mode = UnitMotionRules::NormalizeMode(imode);
    const bool role = UnitKinds::IsRole(*this);
    const bool npc = UnitKinds::IsNpc(*this);
    // A stop ends a flight and puts the unit on the destination at once. There is no return here:
    // the same stop goes on through the checks below, now measured from the new position.
    if (mode == Mode::MMODE_STOP && FlyComponent && mMoveType == MoveType::FLY) {
        FlyComponent->StopFly();
        OnLocation(vecDest, orient);
    }
    if (role) {
        // The local player moves himself, so the rules decide from the mode, the speed and the
        // flat distance how much of a server motion he takes. Snap places him and ends, Ignore
        // changes nothing, and Dispatch lets the motion go on to the switch. This runs before
        // MoveSpeed is written, so an ignored motion does not alter his speed.
        switch (UnitMotionRules::ForLocalPlayer(mode, speed, GameTools::Distance2D(Position(), vecDest))) {
            case UnitMotionRules::RoleMotion::Snap:
                OnLocation(vecDest, orient);
                return;
            case UnitMotionRules::RoleMotion::Ignore:
                return;
            case UnitMotionRules::RoleMotion::Dispatch:
                break;
        }
    }
    // A player still playing its born action skips the motion altogether, speed included.
    if (UnitKinds::IsPlayer(*this) && AnimatorComponent && AnimatorComponent->isBorn()) return;
    // Must be set before the switch: the move helper below reads MoveSpeed when it is called, not
    // the speed argument.
    MoveSpeed = speed;
    // Cleared by every motion that gets this far; the short walk of a stop sets it again.
    mIsStop2Motion = false;

    const auto setMode = [&] { CurrentMotionMode = static_cast<Mode>(mode); };
    const auto turn = [&] { RotateAroundY(orient, true); };
    const auto move = [&](bool playMove, bool changeOrient) { Move(vecDest, MoveSpeed, playMove, changeOrient); };
    const auto enter = [&](std::string_view state) {
        if (FSMComponent) FSMComponent->EnterState(std::string(state));
    };

    switch (mode) {
        case Mode::MMODE_STOP:
        case Mode::MMODE_MOTION_CARRYSTOP: {
            // An NPC whose CurState is 0 ignores the stop: its mode, facing and path stay as they
            // are.
            if (npc && DataObject && DataObject->QueryPropInt("CurState") == 0) return;
            const bool local = UnitKinds::IsLocalUnit(*this);
            // These units have their distance to the stop checked. Others, such as an NPC with the
            // PatrolNpc script that is not a local unit, go straight to the turn below and are not
            // pulled to the destination.
            if (UnitKinds::IsPlayer(*this) || (npc && Script() != kPatrolNpc) || local) {
                const float distance = GameTools::Distance2D(Position(), vecDest);
                // A stop is settled by how far away it is: Snap places the unit, ShortMove lets it
                // walk the rest if it can, and Near leaves the position and corrects the facing.
                switch (UnitMotionRules::ForStop(distance, UnitKinds::IsPlayer(*this))) {
                    case UnitMotionRules::StopReach::Snap:
                        setMode();
                        OnLocation(vecDest, orient);
                        return;
                    case UnitMotionRules::StopReach::ShortMove: {
                        const auto& animator = AnimatorComponent;
                        const bool stands =
                            animator && (animator->isIdle() || animator->isFightIdle() || animator->isRun());
                        // The walk needs a standing or running animation, a mover, no roll or
                        // dash, and a speed below the limit. An idle player with a mover and a
                        // slow stop walks; the same player with a fast stop is turned and then
                        // snapped; one in the middle of another action is snapped without the
                        // turn.
                        const bool walks = stands && MoveComponent && !animator->isRoll() && !animator->isDash() &&
                                           MoveSpeed < UnitMotionRules::kShortMoveSpeedLimit;
                        // A near stop that cannot be walked out, as on a seat or in a skill, leaves the player as
                        // a stop beside him always has.
                        if (distance < UnitMotionRules::kStopMoveDistance && !walks) break;
                        // The mode becomes a moving one although the server said stop, because the
                        // unit may still have ground to cover. If it is snapped instead,
                        // OnLocation sets the mode back to a stop.
                        SetCurMoveMotion();
                        mIsStop2Motion = true;
                        if (stands) {
                            Turn2Target(vecDest);
                            if (!MoveComponent) return;
                            if (walks) {
                                // Walks at the mover's last speed, which for players is recorded
                                // from their ordinary motions, and not at the speed that came with
                                // the stop.
                                Move(vecDest, MoveComponent->mLastSpeed, true, true);
                                return;
                            }
                        }
                        OnLocation(vecDest, orient);
                        return;
                    }
                    case UnitMotionRules::StopReach::Near:
                        break;
                }
            }
            // Reached by near stops and by units that skip the distance check. The facing is taken
            // over while the position is left alone, which spares the unit a small visible jerk.
            CurrentMotionMode = Mode::MMODE_STOP;
            RotateAroundY(orient, true);
            if (UnitKinds::IsPlayer(*this) || npc) {
                if (Script() == kConvoyNpc) {
                    // Passes the facing that the convoy has at this moment, not the server's,
                    // since OnLocation sets the rotation outright.
                    OnLocation(vecDest, UnitFacing::OrientOf(Rotation()));
                    Stop();
                }
            } else {
                Stop();
            }
            return;
        }
        case Mode::MMODE_MOTION:
        case Mode::MMODE_MOTION_CARRYMOVE:
        case Mode::MMODE_MOTION_EMBRACE:
            setMode();
            // The local player records the mode and goes no further: his walking comes from his
            // own side, and replaying it here would move him twice.
            if (role) return;
            if (npc) UnitKinds::SetTargetDest(*this, vecDest);
            if (UnitKinds::IsPlayer(*this)) {
                // A destination this close is not worth a step. The distance counts height here,
                // unlike the flat distance used for stops, and the mode has already been recorded.
                if (Vector3::Distance(Position(), vecDest) < UnitMotionRules::kPlayerMotionMinDistance) return;
                // Kept for a later stop, which walks out its last stretch at this speed.
                if (MoveComponent) MoveComponent->mLastSpeed = MoveSpeed;
            }
            if (mIsCarrier)
                CarrierTurn2Target(vecDest);
            else
                Turn2Target(vecDest);
            move(true, true);
            return;
        case Mode::MMODE_JUMP:
            if (MoveComponent && !role) MoveComponent->OtherJump(vecDest, MoveSpeed, jumpSpeed);
            return;
        case Mode::MMODE_JUMPTO:
            if (MoveComponent && !role) MoveComponent->SetOtherJumpTo(vecDest);
            return;
        case Mode::MMODE_LOCATE:
            if (role) return;
            // LOCATE lasts just through the call: OnLocation ends by setting the mode to a plain
            // stop.
            setMode();
            OnLocation(vecDest, orient);
            return;
        case Mode::MMODE_MOTION_HITBACK:
        case Mode::MMODE_MOTION_HITAIR:
        // A hit moves the local player too, unlike a sprint. The turn comes first, and the move is
        // told to leave both animation and facing alone, so the unit is pushed along while it
        // faces the server's way in its hurt state.
        case Mode::MMODE_MOTION_HITGROUND:
            setMode();
            turn();
            enter("FSMSTATE_HURT");
            move(false, false);
            return;
        case Mode::MMODE_MOTION_SPRINT:
            if (role) return;
            setMode();
            turn();
            move(false, false);
            return;
        case Mode::MMODE_MOTION_DEAD:
            setMode();
            Stop();
            // The position is read after Stop, so the dead motion starts from where the unit was
            // halted. A boss plays no dead motion, but its step offset is still set to zero.
            if (!IsBoss && ScriptAnimCompnent) ScriptAnimCompnent->PlayDeadMotion(Position(), vecDest, MoveSpeed);
            if (MoveComponent) MoveComponent->SetStepOffset(0);
            return;
        case Mode::MMODE_MOTION_MOVE_NO_ROTATION:
            if (!npc) return;
            setMode();
            UnitKinds::SetTargetDest(*this, vecDest);
            // The NPC plays its walk but keeps its facing, so it can step sideways or backwards.
            move(true, false);
            return;
        case Mode::MMODE_MOTION_ROTATION:
            RotateAroundY(orient, !npc);
            setMode();
            return;
        case Mode::MMODE_MOTION_DASH:
            setMode();
            turn();
            move(false, false);
            return;
        // The server carries the unit along, the local player included, so there is no early
        // return for him as in an ordinary motion. The flag on his control marks the move as one
        // that he did not ask for.
        case Mode::MMODE_MOTION_PASSIVE:
            PlayAction(AnimatorComponent, MoveAni, true);
            setMode();
            turn();
            move(true, true);
            if (role) {
                if (const auto control = RoleControlManager::Instance()) control->mPassiveMove = true;
            }
            return;
        case Mode::MMODE_MOTION_DRAG:
            if (npc) UnitKinds::SetTargetDest(*this, vecDest);
            setMode();
            move(false, false);
            return;
        case Mode::MMODE_MOTION_ATKMOVE1:
        case Mode::MMODE_MOTION_ATKMOVE2:
        case Mode::MMODE_MOTION_ATKMOVE3:
        case Mode::MMODE_MOTION_ATKMOVE4:
        case Mode::MMODE_MOTION_ATKMOVE5:
        case Mode::MMODE_MOTION_ATKMOVE6:
        case Mode::MMODE_MOTION_ATKMOVE7:
        case Mode::MMODE_MOTION_ATKMOVE8:
            if (role) return;
            // The number of the attack move picks the action, so number 3 plays "AtkRun_3". The
            // move that follows is told not to play its own animation, which would replace this
            // one.
            PlayAction(AnimatorComponent, "AtkRun_" + std::to_string(UnitMotionRules::AttackMoveNumber(mode)), false);
            setMode();
            turn();
            move(false, false);
            return;
        case Mode::MMODE_MOTION_ATKSTOP:
            if (role) return;
            // Only the action, mode and facing change; the destination is not used, so the unit
            // stays where its attack move has brought it.
            PlayAction(AnimatorComponent, ActionDefine::Idle, false);
            setMode();
            turn();
            return;
        case Mode::MMODE_MOTION_FIGHT_HOVER:
            setMode();
            move(true, false);
            return;
        case Mode::MMODE_MOTION_STRIKE_SKILL_STOP:
        case Mode::MMODE_MOTION_COMPEL_STOP:
            OnLocation(vecDest, orient);
            // SkillStop and not Stop, since Stop can refuse, for example while the QTE panel is
            // open, and these stops have to take hold.
            SkillStop();
            return;
        case Mode::MMODE_MOTION_SPURT:
            setMode();
            enter("FSMSTATE_SKILL");
            turn();
            move(false, false);
            return;
        case Mode::MMODE_MOTION_ROTATION_IMA:
            if (npc) turn();
            setMode();
            return;
        case Mode::MMODE_MOTION_SNATCH:
            // The mode is not recorded. The flight ends with a later stop motion, which is checked
            // against the FLY move type near the top of this method.
            if (FlyComponent) FlyComponent->StartFly(vecDest, MoveSpeed);
            return;
        case Mode::MMODE_MOTION_HANDSTAND_FOLLOW:
        case Mode::MMODE_MOTION_HANDSTAND_FOLLOW_STOP:
            setMode();
            return;
        default:
            // Flying, swimming and the like are not replayed; climbing follows "MoveType" and the locations.
            return;
    }
}

// Takes up the server's placement of the unit. Climbing players are settled first and return
// early; the others are halted, turned and then placed by the overload that takes a target.
void IUnitObject::OnLocation() {
    if (!DataObject || mIsBeEmbrace()) return;
    const float orient = DataObject->GetOrient();
    const Vector3 position{DataObject->GetPosiX(), DataObject->GetPosiY(), DataObject->GetPosiZ()};
    if (!Usable(position, orient)) {
        LogManager::LogWarning("location skipped for ", ObjectID, ": not a number");
        return;
    }
    // Before the unit has a transform there is nothing to place, so just the mode is settled.
    if (!Transform()) {
        CurrentMotionMode = Mode::MMODE_STOP;
        return;
    }
    const bool role = UnitKinds::IsRole(*this);
    if (role || UnitKinds::IsPlayer(*this)) {
        // The server's position is stored as it came, without a ground sample, and before
        // StartHang is called. Returning here keeps the climber from being dropped to the ground
        // by the placement below.
        if (IsClimbing()) {
            if (HangComponent) {
                mClimbingPos = position;
                mClimbingAngle = orient;
                HangComponent->StartHang();
            }
            return;
        }
        // The unit no longer climbs but still has the HANG move type, so this location ends the
        // climb. StopHang takes it from here and the normal placement is skipped.
        if (mMoveType == MoveType::HANG) {
            mClimbingPos = position;
            mClimbingAngle = orient;
            if (HangComponent) HangComponent->StopHang();
            return;
        }
    }
    // Players with the HANG type have returned above, so this serves the other units, which leave
    // the hang and are then placed like any other.
    if (mMoveType == MoveType::HANG && HangComponent) HangComponent->StopHang();
    if (role) {
        Transform()->SetPosition(position);
        if (AutoFightComponent && AutoFightComponent->AutoFight()) StopAutoMove(false, true);
    } else {
        Stop();
    }
    // While the local player is finding a path, his facing belongs to the path and is left alone;
    // the overload below makes the same exception.
    if (!(role && IsFindingPath())) RotateAroundY(orient, true);
    OnLocation(position, orient);
    CurrentMotionMode = Mode::MMODE_STOP;
}

// Puts the unit on the target at once, with no walk. A hanging unit keeps the given height; for
// others, a target at height 10 is sampled from 12 and takes the ground height found there.
void IUnitObject::OnLocation(Vector3 target, float orient) {
    if (mMoveType != MoveType::HANG) target.y = GroundHeight(target, kLocationProbe);
    mClimbingPos = target;
    mClimbingAngle = orient;
    const bool role = UnitKinds::IsRole(*this);
    if (role) {
        // The control's remembered position moves together with the player, so the two do not
        // disagree after a snap. A jump under way is ended too, or it would go on from the new
        // place.
        if (const auto control = RoleControlManager::Instance()) control->mRolePrePos = target;
        if (MoveComponent && MoveComponent->mIsFly) MoveComponent->StopJump();
    }
    SetIsMoving(false);
    // The carry stop holds just while the unit is turned and placed; the mode ends as a plain stop
    // below.
    CurrentMotionMode = isCarryState() ? Mode::MMODE_MOTION_CARRYSTOP : Mode::MMODE_STOP;
    if (!(role && IsFindingPath())) {
        // The target rotation is set along with the rotation itself, so that no earlier turn is
        // left to finish after the placement.
        targetRotation = UnitFacing::RotationOfOrient(orient);
        SetRotation(targetRotation);
    }
    SetPosition(target);
    CurrentMotionMode = Mode::MMODE_STOP;
    // Comes last because the facing check above still has to know that a path was being followed.
    // A placed unit gives that path up, since it began somewhere else.
    if (IsFindingPath()) StopAutoMove(true, true);
}

// Carrying wins over embracing: a unit in both states reports the carry move.
void IUnitObject::SetCurMoveMotion() {
    CurrentMotionMode = isCarryState() ? Mode::MMODE_MOTION_CARRYMOVE
                        : mIsEmbrace() ? Mode::MMODE_MOTION_EMBRACE
                                       : Mode::MMODE_MOTION;
}

void IUnitObject::Move(Vector3 target, float speed, bool bPlayMove, bool bChangeOrient) {
    if (MoveComponent) MoveComponent->Move(target, speed, bPlayMove, bChangeOrient);
}

// Halts the unit unless one of the guards holds, and then nothing is touched, so a caller cannot
// count on the unit standing afterwards.
void IUnitObject::Stop() {
    if (mIsBeEmbrace()) return;
    if (UnitKinds::IsNpc(*this) && DataObject && NpcType == kMarryNpcType) return;
    if (IsAnimatorMoving) return;
    if (const auto gui = GUIManager::Instance(); gui && gui->HasView(kQtePanel)) return;
    CurrentMotionMode = isCarryState() ? Mode::MMODE_MOTION_CARRYSTOP : Mode::MMODE_STOP;
    SetIsMoving(false);
    mIsStop2Motion = false;
    // A player ends up facing the way the server gave for the end of its last motion, not the way
    // it happened to be running.
    if (UnitKinds::IsPlayer(*this) && DataObject) RotateAroundY(DataObject->GetDestOrient(), true);
    if (MoveComponent) MoveComponent->ClearPath(true);
    // FLY is kept, because a stop motion looks for it to end the flight through StopFly. Other
    // types, HANG included, are cleared.
    if (mMoveType != MoveType::FLY) mMoveType = MoveType::NONE;
}

// The stop for skills. Unlike Stop it is not held back by an embrace, the NPC type or the QTE
// panel, it passes false to ClearPath, and it leaves the move type as it is. An animation that is
// moving the unit still blocks it.
void IUnitObject::SkillStop() {
    if (IsAnimatorMoving) return;
    CurrentMotionMode = isCarryState() ? Mode::MMODE_MOTION_CARRYSTOP : Mode::MMODE_STOP;
    SetIsMoving(false);
    mIsStop2Motion = false;
    if (UnitKinds::IsPlayer(*this) && DataObject) RotateAroundY(DataObject->GetDestOrient(), true);
    if (MoveComponent) MoveComponent->ClearPath(false);
}

void IUnitObject::StopAutoMove(bool stop, bool callPathEnd) {
    if (MoveComponent) MoveComponent->StopAutoMove(stop, callPathEnd);
}

void IUnitObject::StopAutoMoveAndClearData(bool stop, bool callPathEnd) {
    if (MoveComponent) MoveComponent->StopAutoMoveAndClearData(stop, callPathEnd);
}

void IUnitObject::FindPathMove(Vector3 pTarget, float speed, bool sysInvoke) {
    SetFindPathMove(pTarget, speed, sysInvoke, true, true);
}

void IUnitObject::SetFindPathMove(Vector3 pTarget, float speed, bool sysInvoke, bool stopLast, bool includeFindPath) {
    if (MoveComponent) MoveComponent->SetFindPathMove(pTarget, speed, sysInvoke, stopLast, includeFindPath);
}

// Watches for a unit that plays a run while it stays in place, and stops it.
void IUnitObject::VertifyMove() {
    if (Time::FrameCount() % kVertifyEveryFrames != 0 || !Transform()) return;
    // A move told on this frame, before its first step, as a mirror's stop that arrives on it after he stood still.
    if (MoveComponent && MoveComponent->freshMove) return;
    const bool role = UnitKinds::IsRole(*this);
    const bool player = UnitKinds::IsPlayer(*this);
    const int64_t following = (role || player) && DataObject ? DataObject->QueryPropInt64("TeamFollowRGUID") : 0;
    // The local player is watched just while he follows a teammate; otherwise his running is left
    // to his own control.
    if (role && following <= 0) return;
    const Vector3 position = Position();
    // The saved position changes only when the unit has really moved, so slow movement adds up:
    // two shifts of 0.006 the same way make 0.012, which passes the limit of 0.01.
    if (Vector3::Distance(position, mVertifyLastPos) > kStandStillDistance) {
        mVertifyLastPos = position;
        return;
    }
    const auto& animator = AnimatorComponent;
    if (!animator) return;
    bool running = false;
    if (role || player) {
        // With no state machine, a run attack counts as running just when no attack is playing as
        // well, so a unit that stands and strikes is not stopped.
        running = animator->isRun() || animator->isPatrol() || animator->isCarryWalk() || animator->isEmbraceWalk() ||
                  (FSMComponent ? animator->isRunAttack() : animator->isRunAttack() && !animator->isAttack());
    } else if (UnitKinds::IsNpc(*this)) {
        running = animator->isRun() || animator->isPatrol();
    }
    if (running) Stop();
}

// An NPC whose motion came before it had both mover and animator takes that motion up once both
// are there.
void IUnitObject::CheckFirstMove() {
    if (MoveComponent && AnimatorComponent && UnitKinds::IsNpc(*this)) OnMoving();
}

void IUnitObject::UpdateStoryCopyNpc() {
    // A CopyMovePos of zero means that the copy has no destination.
    if (!IsCopy || !DataObject || CopyMovePos == Vector3::Zero()) return;
    CopyMovePos.y = GroundHeight(CopyMovePos, kDestinationProbe);
    // Asked again whenever no path is being followed, so a copy whose path was broken off sets out
    // once more.
    if (!IsFindingPath()) SetFindPathMove(CopyMovePos, DataObject->QueryPropFloat("MoveSpeed"), true, true, true);
    const auto fadeText = GameData::GetGameData("StoryNpcAlphaDistance");
    const float fade = fadeText ? GameTools::FloatParse(*fadeText) : 0;
    const float distance = Vector3::Distance(CopyMovePos, Position());
    // A missing or zero distance in the game data turns the fade off. Until the copy is within
    // that distance, its materials are left alone.
    if (fade <= 0 || distance > fade || !ModelObject) return;
    for (const auto& renderer : ModelObject->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        for (const auto& material : renderer->OwnMaterials()) {
            // With a fade distance of 5, a copy 2 away gets an alpha of 0.4, falling to 0 as it
            // arrives. Materials without the property are passed over, since setting it would have
            // no effect on them.
            if (material && material->HasProperty(kAlpha)) material->SetFloat(kAlpha, distance / fade);
        }
    }
}

}  // namespace kage
