#include "unit/move/move_component.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "camera/camera_geometry.h"
#include "camera/camera_manager.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "config/core/text_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game_tools/game_tools.h"
#include "scene/story_play_manager.h"
#include "unit/anim/action_define.h"
#include "unit/anim/fsm_component.h"
#include "unit/move/internal/air_wall_stop.h"
#include "unit/move/internal/move_unit.h"
#include "unit/move/move_rules.h"
#include "unit/move/nav_mesh_data_manager.h"

namespace kage {

using detail::AnimatorOf;
using detail::Is;

namespace {

// The controller's shape. The local player's is as wide as his shoulders (a ninja is about 0.6 m across them), so
// that walked into a wall or a door, or turned side-on against one, his body stays outside it; a thinner capsule
// let half of him sink into the store's door. The navigation mesh keeps as far from walls, so a path's end is a
// place where he fits.
constexpr float kRoleRadius = 0.3f;
constexpr float kUnitRadius = 0.25f;
constexpr float kHeight = 1.52f;
constexpr Vector3 kCentre{0, 0.77f, 0};
constexpr float kStepOffset = 0.7f;
constexpr float kSkinShare = 0.11f;
// The local player's skin, the gap that his controller keeps to everything, stays that of a thin capsule's share: a
// wider one would lift his feet off the ground by it and make each step rise by it.
constexpr float kRoleSkin = 0.1f * kSkinShare;

// The motions that the server imposes on a unit that may not move: passive, drag, hit back, into the air, to the
// ground, and death.
constexpr int kImposedModes[] = {8448, 8704, 6400, 6656, 6912, 7424};
// NPC scripts whose units turn at once.
constexpr std::string_view kSnapTurnScripts[] = {"SummonNpc", "MapNpc", "GuideNpc", "QuestFlowNpc"};
constexpr std::string_view kConvoyScript = "ConvoyNpc";
constexpr std::string_view kHurtState = "FSMSTATE_HURT";
constexpr std::string_view kRunState = "FSMSTATE_RUN";
constexpr std::string_view kBuffState = "FSMSTATE_BUFF";
constexpr std::string_view kPatrolAction = "Patrol";
constexpr std::string_view kBlockedTip = "UI_goto_02";
constexpr std::string_view kNotLoaded = "scene is not loaded! do not move!==========================";
// Heights above a point from which the ground under it is asked.
constexpr float kAskFrom = 0.5f;
constexpr float kAskFromLiving = 1;
// A straight move this much faster than a run is put on its target once it overshoots.
constexpr float kFastMove = 30;
// DirectMove stops this short of what it would run into.
constexpr float kBackOff = 0.1f;
// Metres under which a route's step that an air wall stops has not moved at all.
constexpr float kHeldByWall = 0.001f;
// The share of its stride at or under which a step that the local player's body stops or slides is held there.
constexpr float kHeldShare = 0.1f;
// Seconds that a walk's steps are kept off bodies that close its way, with no way round them, before it ends: a
// monster that walks on, or one that leaves the way, opens it again within them.
constexpr float kNoWayRoundWait = 0.5f;

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

template <class T, size_t N>
bool Contains(const T (&values)[N], const T& value) {
    for (const T& listed : values) {
        if (listed == value) return true;
    }
    return false;
}

Ref<NavMeshDataManager> Nav() { return NavMeshDataManager::Instance(); }

float GroundHeight(Vector3 point, float up) {
    const Ref<NavMeshDataManager> nav = Nav();
    return nav ? nav->GetGroundHeight(point, up) : point.y;
}

bool SceneReady() {
    const Ref<NavMeshDataManager> nav = Nav();
    return nav && nav->ApplyGravity();
}

}  // namespace

bool MoveComponent::IsRole() const { return Is<RoleObject>(UnitObject); }

bool MoveComponent::IsAnimatorMoving() const { return UnitObject && UnitObject->IsAnimatorMoving; }
void MoveComponent::SetIsAnimatorMoving(bool moving) {
    if (UnitObject) UnitObject->IsAnimatorMoving = moving;
}
bool MoveComponent::IsMoving() const { return UnitObject && UnitObject->IsMoving(); }
void MoveComponent::SetIsMoving(bool moving) {
    if (UnitObject) UnitObject->SetIsMoving(moving);
}

bool MoveComponent::CharacterEnabled() const { return CharacterCtrl && CharacterCtrl->Enabled(); }

void MoveComponent::SetCharacterEnabled(bool enabled) {
    if (!CharacterCtrl || CharacterCtrl->Enabled() == enabled) return;
    CharacterCtrl->SetEnabled(enabled);
    if (const Ref<RoleObject> role = UnitObject.As<RoleObject>()) role->EnableAirWalkRoleCollision(!enabled);
}

void MoveComponent::Initialize() {
    if (initController) return;
    ResetWalk();
    CharacterCtrl = nullptr;

    pathNextPointListener.Set({this, &MoveComponent::FindingPathNextPointListener});
    pathEndListener.Set({this, &MoveComponent::FindingPathEndListener});
    pathInterruptedListener.Set({this, &MoveComponent::FindingPathInterruptedListener});

    const bool local = IsRole();
    CharacterCtrl = GetComponent<CharacterController>();
    if (!CharacterCtrl && (local || Is<PlayerObject>(UnitObject) || Is<LocalUnitObject>(UnitObject))) {
        CharacterCtrl = Object()->AddComponent<CharacterController>();
    }
    if (CharacterCtrl) {
        const float radius = local ? kRoleRadius : kUnitRadius;
        CharacterCtrl->SetRadius(radius);
        CharacterCtrl->SetHeight(kHeight);
        CharacterCtrl->SetCenter(kCentre);
        CharacterCtrl->stepOffset = kStepOffset;
        CharacterCtrl->skinWidth = local ? kRoleSkin : radius * kSkinShare;
        CharacterCtrl->minMoveDistance = 0;
        // Air walls hold the local player only. Another player's own client holds him by them and tells where he
        // walks on, through them where his path takes him: his mirror walks where it is told, or it would stand at the
        // wall while he walks on, and be put at his stop only once his walk ends.
        if (Is<PlayerObject>(UnitObject)) CharacterCtrl->SetPassedLayers(Layers::Mask({"AirWall"}));
    }
    if (Is<LocalUnitObject>(UnitObject)) SetCharacterEnabled(false);
    if (local) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
            // Initialize runs again after a death, and the snap must not run twice.
            const ObjectDelegate snap{this, &MoveComponent::OnApplayGravity};
            events->RemoveEventListener(ClientEventDefine::SceneApplayGravity, snap);
            events->AddEventListener(ClientEventDefine::SceneApplayGravity, snap);
        }
    }
    initController = true;
    ClearPathPoint();
}

float MoveComponent::MoveSeconds() { return std::min(Time::UnscaledDelta(), Time::kMaximumDelta); }

void MoveComponent::UpdateMove() {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return;
    if (const Ref<StoryPlayManager> story = StoryPlayManager::Instance(); story && story->PlayCGing) {
        ClearPathPoint();
        return;
    }
    if (unit->mMoveType == GameDefine::MoveType::FLY) return;
    if (Time::FrameCount() % 5 == 0) {
        const Ref<AnimatorComponent> animator = AnimatorOf(unit);
        if (Is<PatrolNpcObject>(unit)) {
            CheckFindPathMove();
            if (unit->IsFindingPath() && animator && animator->isIdle()) {
                animator->ForcePlayAction(std::string(kPatrolAction), true);
            }
        } else if (IsRole()) {
            CheckFindPathMove();
            if (unit->IsFindingPath() && animator &&
                (animator->isIdle() || animator->isFightIdle() || animator->isJumpEnd() || animator->isHandstand())) {
                if (unit->isHandStand != 0) {
                    animator->PlayerHandstandWalk();
                } else {
                    animator->PlayRun();
                }
            }
        } else if ((unit->IsNpc && unit->IsCopy) || Is<LocalUnitObject>(unit)) {
            CheckFindPathMove();
        }
    }
    if (!UnitObject) return;
    unit->VertifyMove();
    freshMove = false;
    if (IsRole() && GameTools::TimeScale() < 1) return;
    if (CharacterCtrl) {
        if (!SceneReady()) return;
        if (mIsFly) {
            if (IsRole()) {
                UpdateJump();
            } else {
                UpdateOtherJump();
            }
            return;
        }
    }
    if (unit->IsMoving() || unit->IsFindingPath()) WalkStep();
}

void MoveComponent::Move(Vector3 targetPoint, float speed, bool bPlayMove, bool bChangeOrient) {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return;
    // A broken server motion would carry the capsule, and whatever it pushes, to nowhere.
    if (!std::isfinite(speed) || !IsFinite(targetPoint)) {
        LogManager::LogError("MoveComponent.Move: no such target or speed");
        return;
    }
    if (unit->CantMove() && unit->CantRotate() && !Contains(kImposedModes, static_cast<int>(unit->CurrentMotionMode))) {
        unit->Stop();
        return;
    }
    unit->mMoveType = GameDefine::MoveType::MOVE;
    unit->SetIsMoving(true);
    freshMove = true;
    mHeldByLocalPlayer = false;
    mSpeed = speed;
    if (Is<NpcObject>(unit) && unit->Script() == kConvoyScript && unit->DataObject) {
        mSpeed = unit->DataObject->QueryPropFloat("MoveSpeed");
    }
    const Vector3 position = Transform()->Position();
    target = targetPoint;
    start = {position.x, targetPoint.y, position.z};
    distance = Vector3::Distance(start, target);
    GetTowPosSectionPoint(start, target, distance);
    mCurMovePosIndex = 1;

    bool raise = true;
    if (IsRole()) {
        const Ref<FSMComponent> fsm = unit->FSMComponent;
        raise = fsm && !fsm->InState(kHurtState);
    }
    // Listeners may stop or destroy the unit.
    if (raise) moveListener(bPlayMove);
    if (!UnitObject) return;

    if (bChangeOrient && !unit->mIsCarrier && Vector3::Distance(targetPoint, position) > 0.1f) {
        const Vector3 delta = targetPoint - position;
        unit->targetRotation = Quaternion::Euler(0, MoveRules::YawTowards(delta.x, delta.z), 0);
        bool snap = (unit->IsNpc && unit->IsCopy) || Is<PatrolNpcObject>(unit) || unit->isHandStand != 0;
        if (Is<NpcObject>(unit)) {
            const std::string script = unit->Script();
            for (const std::string_view kind : kSnapTurnScripts) snap = snap || script == kind;
        }
        if (snap) Transform()->SetRotation(unit->targetRotation);
    }
}

void MoveComponent::Move(Vector3 nextPos) {
    if (!IsFinite(nextPos)) return;
    if (!CharacterEnabled()) {
        Transform()->SetPosition(Transform()->Position() + nextPos);
        return;
    }
    const Vector3 before = Transform()->Position();
    const float offset = CharacterCtrl->stepOffset;
    mCFlag = CharacterCtrl->Move(nextPos);
    if (mCFlag == CollisionFlags::Sides) Transform()->SetPosition(before + Vector3{0, offset, 0});
}

Vector3 MoveComponent::TryMove(Vector3 targetPoint, bool& isBlocked, bool, bool, bool) {
    isBlocked = false;
    return targetPoint;
}

Vector3 MoveComponent::DirectMove(Vector3 nextPos) {
    if (!IsFinite(nextPos)) return Transform()->Position();
    const Vector3 position = Transform()->Position();
    const Vector3 p = position + nextPos;
    const float h = GroundHeight(p, kAskFrom);
    const Ref<NavMeshDataManager> nav = Nav();
    if (!nav || !nav->ValidPointForAutoFight(position, {p.x, h, p.z})) return Transform()->Position();
    if (CharacterEnabled()) {
        const float dy = h - position.y;
        const Vector3 from = position + Vector3{0, CharacterCtrl->stepOffset, 0};
        const Vector3 motion{nextPos.x, dy, nextPos.z};
        static const int layers = Layers::Mask({"Default", "Build", "Ground", "AirWall"});
        RayHit hit;
        Vector3 displacement = motion;
        if (Physics::Linecast(from, from + motion, hit, layers)) {
            // Level, and taken back along the way it came so that the unit ends beside the obstacle.
            const Vector3 level{hit.point.x - from.x, 0, hit.point.z - from.z};
            const float length = level.Magnitude();
            displacement = length > kBackOff ? level * ((length - kBackOff) / length) : Vector3{};
        }
        mCFlag = CharacterCtrl->Move(displacement);
    } else {
        Transform()->SetPosition({p.x, h, p.z});
    }
    return Transform()->Position();
}

void MoveComponent::ClearPath(bool invoke) {
    target = Transform()->Position();
    ClearPathPoint();
    const Ref<IUnitObject> unit = UnitObject;
    if (unit) {
        // A path walks without the controller; a player stopped on it must collide again.
        if (unit->IsFindingPath() && CharacterCtrl && (IsRole() || Is<PlayerObject>(unit)) && !mIsFly) {
            SetCharacterEnabled(true);
        }
        unit->SetIsFindingPath(false);
    }
    mFindingPaths.Clear();
    if (invoke) moveListener(false);
}

void MoveComponent::ClearPathPoint() {
    mCurMovePosIndex = 1;
    mMovePosList.Clear();
}

void MoveComponent::SetStepOffset(float offset) {
    if (CharacterCtrl) CharacterCtrl->stepOffset = offset;
}

void MoveComponent::OnLocation(Vector3 targetPoint, float orient) {
    const float h = GroundHeight(targetPoint, kAskFrom);
    const Vector3 ground{targetPoint.x, h, targetPoint.z};
    if (const Ref<RoleControlManager> control = detail::Control()) control->mRolePrePos = ground;
    if (IsRole()) {
        if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->SetDefault();
        if (mIsFly) StopJump();
    }
    target = ground;
    const Quaternion facing = Quaternion::Euler(0, orient * Math::kRadToDeg, 0);
    Transform()->SetRotation(facing);
    if (UnitObject) UnitObject->targetRotation = facing;
    Transform()->SetPosition(ground);
}

void MoveComponent::Clear() {
    if (IsRole()) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
            events->RemoveEventListener(ClientEventDefine::SceneApplayGravity, {this, &MoveComponent::OnApplayGravity});
        }
        // The jump timers are the local player's alone.
        RemoveJumpTimers();
    }
    if (CharacterCtrl) SceneObject::DestroyImmediate(CharacterCtrl);
    CharacterCtrl = nullptr;
    UnitObject = nullptr;
    pathInterruptedListener.Clear();
    pathEndListener.Clear();
    pathNextPointListener.Clear();
    ResetWalk();
}

void MoveComponent::ResetWalk() {
    mSpeed = 1;
    mLastSpeed = 4.5f;
    start = target = step = normalStep = {};
    distance = 0;
    mCurMovePosIndex = 1;
    stopDistance = 0.5f;
    moveDistance = 0;
    pieceDistance = 1;
    mFindingPathMoveData = nullptr;
    mHeldByLocalPlayer = false;
    mMovePosList = {};
    mFindingPaths = {};
    mMotionList = {};
    mCFlag = CollisionFlags::None;
    gravity = -30;
    time = 0;
}

int MoveComponent::Sign(double value) {
    if (std::abs(value) < 0.25) return 0;
    return value > 0 ? 1 : -1;
}

void MoveComponent::OnApplayGravity(const Any& apply) {
    if (!apply.TryAs<bool>().value_or(false)) return;
    const Ref<NavMeshDataManager> nav = Nav();
    if (!nav || !IsRole()) return;
    Vector3 ground;
    if (nav->GetGroundHeight(Transform()->Position(), ground)) Transform()->SetPosition(ground);
}

void MoveComponent::GetTowPosSectionPoint(Vector3 startPoint, Vector3 endPoint, float sumDistance) {
    normalDistance = (endPoint - startPoint).Magnitude() > 0 ? 1.0f : 0.0f;
    MoveRules::SectionPoints(mMovePosList, startPoint, endPoint, sumDistance, static_cast<bool>(CharacterCtrl),
                             [](Vector3 probe) { return GroundHeight(probe, kAskFrom); });
}

void MoveComponent::WalkStep() {
    const Ref<IUnitObject> unit = UnitObject;
    const Ref<AnimatorComponent> animator = AnimatorOf(unit);
    if (!unit->IsEmptyRes && !animator) return;
    const Ref<RoleObject> role = unit.As<RoleObject>();
    const Ref<SceneTransform> body = Transform();

    if (role &&
        (unit->mIsCarrier || (animator && (animator->isRun() || animator->isBackSkill() || animator->isCarryWalk() ||
                                           animator->isLiftWalk() || animator->isEmbraceWalk())))) {
        // The turn's shares are a frame's at 30 frames a second: a longer frame turns as far as those frames do in its
        // time, as its walk goes as far, so that the walk bends along the same curve at any frame rate.
        float share = ShareIn(role->mRotateLerp, MoveSeconds());
        bool turn = true;
        if (unit->isLiftState || unit->isLinkHideStatus) {
            share = ShareIn(role->mRotateLiftLerp, MoveSeconds());
        } else if (unit->mIsCarrier) {
            const Ref<RoleControlManager> control = detail::Control();
            if (control && control->mIsPress) {
                share = Time::Delta() * role->mCarrierRotateSpeed;
            } else {
                unit->targetRotation = body->Rotation();
                turn = false;
            }
        }
        if (turn) body->SetRotation(Quaternion::Lerp(body->Rotation(), unit->targetRotation, share));
    }

    if (role && unit->CantMove() && !unit->CanBeMove()) {
        const Ref<RoleControlManager> control = detail::Control();
        const Ref<FSMComponent> fsm = unit->FSMComponent;
        if (fsm && fsm->InState(kRunState) && !(control && control->mPassiveMove) && !fsm->InState(kBuffState) &&
            animator) {
            animator->ForcePlayAction(std::string(ActionDefine::Idle), true);
        }
        return;
    }

    if (mMovePosList.IsEmpty()) return;
    if (mCurMovePosIndex < 1) mCurMovePosIndex = 1;
    const Vector3 position = body->Position();
    start.y = position.y;
    moveDistance = MoveRules::Horizontal(start, position);
    if (MoveRules::HasArrived(moveDistance, distance) || mCurMovePosIndex >= mMovePosList.Count()) {
        Arrive();
        return;
    }
    const Vector3 next = mMovePosList[mCurMovePosIndex];
    normalStep = (Vector3{next.x, position.y, next.z} - position).Normalized();
    if (role && !SceneReady()) {
        LogManager::Log(kNotLoaded);
        return;
    }
    const float seconds = MoveSeconds();
    step = normalStep * (seconds * mSpeed);
    const Vector3 prev = position;

    if (CharacterEnabled()) {
        if (role) {
            const Vector3 kept = KeptOffBodies(position, position + step);
            step.x = kept.x - position.x;
            step.z = kept.z - position.z;
        }
        step.y = MoveRules::WalkReach(gravity, seconds, std::hypot(step.x, step.z), CharacterCtrl->slopeLimit);
        const int pieces = MoveRules::WalkPieces(seconds);
        for (int piece = 0; piece < pieces; ++piece) {
            Vector3 part = step / static_cast<float>(pieces);
            part.y =
                MoveRules::WalkReach(gravity, seconds / pieces, std::hypot(part.x, part.z), CharacterCtrl->slopeLimit);
            mCFlag = CharacterCtrl->Move(part);
            // A blocked path ends below; a step that finds no ground ends where it left it, for the fall check.
            if (unit->IsFindingPath() && mCFlag == (CollisionFlags::Sides | CollisionFlags::Below)) break;
            if (part.y < 0 && (mCFlag & CollisionFlags::Below) == 0) break;
        }
        if (unit->IsFindingPath() && mCFlag == (CollisionFlags::Sides | CollisionFlags::Below)) {
            ClearPathPoint();
            StopAutoMoveAndClearData(true, true);
            if (UnitObject && UnitObject->mFollowGuid == 0) {
                if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
                    events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, TextData::GetText(kBlockedTip));
                }
            }
            return;
        }
    } else {
        if (unit->IsFindingPath() && KeepsRoomOnTheWay() && RoundBodiesOnTheWay() && !UnitObject) return;
        const int heading = mCurMovePosIndex;
        Vector3 now = MoveRules::AlongPoints(mMovePosList, mCurMovePosIndex, prev, seconds * mSpeed);
        if (!role) {
            // A step that the player's body stopped or turned reached none of the points that it would have passed.
            const Vector3 along = now;
            now = KeptOffLocalPlayer(prev, now);
            if (now != along) mCurMovePosIndex = heading;
            mHeldByLocalPlayer =
                now != along && MoveRules::Horizontal(prev, now) <= kHeldShare * MoveRules::Horizontal(prev, along);
        }
        if (role && unit->IsFindingPath()) {
            // A step that a villager who walks slid round reached none of the points that it would have passed.
            const Vector3 along = now;
            now = KeptOffWalkingVillagers(prev, now);
            now = KeptOffMonsters(prev, now, mFindingPaths.IsEmpty() ? mMovePosList.Last() : mFindingPaths.Last());
            if (now != along) mCurMovePosIndex = heading;
            // Kept off the bodies that close the way, with no way round them, held at them or sliding along them
            // into the pinch between two, the walk ends where he stands, with a break that names its cause (no
            // arrival), rather than stand "walking" there until something gives up.
            mHeldSeconds = now != along && mNoWayRound ? mHeldSeconds + seconds : 0;
            if (mHeldSeconds >= kNoWayRoundWait) {
                const Vector3 at = body->Position();
                if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
                    events->DispatchEvent(
                        ClientEventDefine::BreakAutoPath,
                        fmt::format("bodies that close the way with no way round them at ({:.2f}, {:.2f})", at.x,
                                    at.z));
                }
                ClearPathPoint();
                StopAutoMove(true, true);
                return;
            }
            const Vector3 free = now;
            now = detail::StopAtAirWall(prev, now);
            // A step that the wall stopped or turned reached none of the points that it would have passed.
            if (now != free) mCurMovePosIndex = heading;
            // Head on to the wall, or in a corner of walls, the route can go no further: it ends, so that whoever
            // asked for it hears and may ask again, rather than stand "walking" there for good.
            // A request that waits to start is kept.
            if (now != free && MoveRules::Horizontal(prev, now) < kHeldByWall) {
                ClearPathPoint();
                StopAutoMove(true, true);
                return;
            }
        }
        const float h = unit->IsDead() ? GroundHeight(now, kAskFrom) : GroundHeight(prev, kAskFromLiving);
        body->SetPosition({now.x, h, now.z});
    }

    if (role && !UploadPosition(prev, body->Position())) return;
    if (!UnitObject || !mMovePosList.HasIndex(mCurMovePosIndex)) return;

    const Vector3 here = body->Position();
    // The way covered along the piece, not the distance from its first point: that point counts reached up to an
    // arrival's reach short of it, so the distance back to it would count as the way on, and a move's rest shorter
    // than 0.6 m could be counted arrived before any of it was walked.
    const Vector3 from = mMovePosList[mCurMovePosIndex - 1];
    pieceDistance = MoveRules::Horizontal(from, mMovePosList[mCurMovePosIndex]);
    moveDistance = MoveRules::Along(from, mMovePosList[mCurMovePosIndex], here);
    if (MoveRules::HasArrived(moveDistance, pieceDistance)) ++mCurMovePosIndex;

    if (mSpeed > kFastMove) {
        moveDistance = MoveRules::Horizontal(start, here);
        if (moveDistance > distance && mFindingPaths.IsEmpty()) {
            body->SetPosition(target);
            unit->CurrentMotionMode = ClientConstDefine::MMODE_STOP;
        }
    }
}

void MoveComponent::Arrive() {
    const Ref<IUnitObject> unit = UnitObject;
    unit->CurrentMotionMode = ClientConstDefine::MMODE_STOP;
    if (unit->IsFindingPath()) {
        if (!mFindingPaths.IsEmpty()) {
            const Ref<AnimatorComponent> animator = AnimatorOf(unit);
            if (animator && (animator->isIdle() || animator->isFightIdle())) animator->PlayRun();
            Vector3 next = mFindingPaths[0];
            if (CharacterCtrl) {
                if (const Ref<NavMeshDataManager> nav = Nav()) {
                    next.y = nav->GetClosestHeightByFoot(next, Transform()->Position());
                }
            }
            pathNextPointListener(next);
            if (!UnitObject) return;
            Move(next, mSpeed, true, true);
            if (!mFindingPaths.IsEmpty()) mFindingPaths.RemoveAt(0);
            return;
        }
        if (!pathEndListener) return;
        if (IsRole()) {
            StopAutoMove(true, true);
            return;
        }
        if (!Is<NpcObject>(unit) && !unit->mIsStop2Motion) return;
        pathEndListener();
        if (UnitObject) UnitObject->Stop();
        return;
    }
    if (IsRole() || Is<TrajactoryNpcObject>(unit)) return;
    // A stop walked out by another player's mirror ends where the player stands, not the arrival radius short of it.
    if (unit->mIsStop2Motion && Is<PlayerObject>(unit)) Transform()->SetPosition(target);
    if (unit->mIsStop2Motion || Is<NpcObject>(unit)) unit->Stop();
}

}  // namespace kage
