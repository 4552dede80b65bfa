/*
 * Runs the patrol as a loop: ExcutePatrol sends the agent to the current point, OnUpdate sees the
 * path used up and calls Rest, and the rest timer calls NextPath, which picks an index and calls
 * ExcutePatrol again. While a path exists, KeepRoomOnTheBeat bends it round bodies or holds the
 * NPC still. A click stops both agent and timer until TalkOver sends him on to the same point.
 * mPathIndex, mStoped, mIsTalking and mHeldByBody carry the state between these steps.
 */
#include "unit/npc/patrol_npc_object.h"

#include <algorithm>
#include <cmath>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "config/world/npc_behaviour_data.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "net/model/game_scene_obj.h"
#include "unit/anim/animator_component.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr float kAgentRadius = 0.2f;
constexpr float kAgentHeight = 0.01f;
constexpr float kGroundProbe = 0.5f;
constexpr float kAnimationGroundProbe = 2;
constexpr std::string_view kPatrol = "Patrol";
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kNormalIdle = "NormalIdle";

}  // namespace

// The unit's id is part of the name, so a click on one patrol or its destruction removes only its
// own timer.
std::string PatrolNpcObject::RestTimerName() const { return std::string(kRestTimer) + Ident.ToString(); }

// The index is kept and clamped to the new route. The walk starts only if the agent already
// exists, and CreateObject does not start it, so a route set before creation needs a later
// ExcutePatrol call.
void PatrolNpcObject::SetPathList(Shared<RowList<PatrolPathInfo>> pathList) {
    mPathList = std::move(pathList);
    ExcutePatrol();
}

void PatrolNpcObject::CreateObject() {
    LocalUnitObject::CreateObject();
    const float speed = DataObject ? DataObject->QueryPropFloat("MoveSpeed") : 0;
    if (MoveComponent) {
        MoveComponent->ChangeMoveSpeed(speed);
        MoveComponent->unitPathEndListener.Add({this, &PatrolNpcObject::PatrolNpcIsReach});
    }
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->AddEventListener(ClientEventDefine::ClickNpc, {this, &PatrolNpcObject::ClickPatroleNpc});
        events->AddEventListener(ClientEventDefine::NpcTalkOver, {this, &PatrolNpcObject::TalkOver});
    }
    if (!agent) agent = Object()->AddComponent<NavMeshAgent>();
    agent->radius = kAgentRadius;
    agent->height = kAgentHeight;
    agent->speed = speed;
}

// The inner max keeps the upper bound at 0 for an empty route, as std::clamp needs its bounds in
// order. With 5 points, index 9 becomes 4. The callers check that the list is not null.
void PatrolNpcObject::ClampIndex() { mPathIndex = std::clamp(mPathIndex, 0, std::max(0, mPathList->Count() - 1)); }

void PatrolNpcObject::ExcutePatrol() {
    if (!mPathList || mPathList->IsEmpty()) return;
    ClampIndex();
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units || !units->mRoleObject || !agent) return;
    const Vector3 point = (*mPathList)[mPathIndex]->Pos;
    // The route's own height is not used: the probe starts from the NPC's present height and takes
    // the ground of the mesh below the point.
    Vector3 destination{point.x, Position().y, point.z};
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance())
        destination.y = nav->GetGroundHeight(destination, kGroundProbe);
    agent->SetDestination(destination);
    // Arms the arrival check in OnUpdate. If the agent gets no path, that check leads straight to
    // a rest, and the timer then moves the patrol on.
    mStoped = false;
    // Bent before the agent's first stride: from a rest that ended against a body, a straight first stride of the
    // next leg would take him into its room.
    KeepRoomOnTheBeat();
}

void PatrolNpcObject::OnUpdate() {
    NpcObject::OnUpdate();
    if (IsDestroyed || !agent) return;
    KeepRoomOnTheBeat();
    // mStoped lets one arrival start one rest; without it the rest would start again on each frame
    // without a path.
    if (!agent->HasPath() && !mStoped) {
        Rest();
        mStoped = true;
    }
    // Brings the walking animation back after a rest or a hold, once the agent is free to move.
    if (agent->HasPath() && !agent->isStopped && AnimatorComponent && AnimatorComponent->isIdle())
        ForcePlayAction(std::string(kPatrol));
}

void PatrolNpcObject::KeepRoomOnTheBeat() {
    // The talking check matters because the end of a hold clears isStopped below, which would set
    // him walking in the middle of a talk.
    if (!MoveComponent || !agent->HasPath() || mIsTalking) return;
    // The mesh holds only the village's walls: the beat is bent round whoever stands on it, and ends at one who
    // stands where it ends, as the escort's way is.
    List<Vector3> route{Position()};
    // The route starts with his own position, which must be taken off again before the corners go
    // back to the agent. An unchanged route is not written back.
    route.AddRange(agent->CornersAhead());
    List<Vector3> kept = MoveComponent->KeepRoomOnAWalk(route);
    if (kept.Count() != route.Count() || !std::equal(kept.begin(), kept.end(), route.begin())) {
        kept.RemoveAt(0);
        agent->SetCornersAhead(kept);
    }
    // Where no way round stays on the mesh, he waits for the body to go.
    const Vector3 at = Position();
    const Vector3 corner = agent->CornersAhead()[0];
    const float gap = Vector3::Distance(at, corner);
    // The step stops at the corner instead of passing it. With a gap of 2, speed 3 and a frame of
    // 0.02 s the stride is 0.06, or 0.03 of the way; a gap of 0 skips the division.
    const float stride = std::min(gap, agent->speed * Time::Delta());
    const Vector3 next = gap > 0 ? at + (corner - at) * (stride / gap) : at;
    const bool held = !MoveComponent->StepKeepsRoom(next);
    if (held && !mHeldByBody && AnimatorComponent) ForcePlayAction(std::string(kIdle));
    // Written only during a hold and on the frame that ends it, so a stop made for another reason
    // stays in force. The idle action above likewise plays only on the first held frame.
    if (held || mHeldByBody) agent->isStopped = held;
    mHeldByBody = held;
}

// Without a route he plays the idle action and no timer starts, so he stays where he is.
void PatrolNpcObject::Rest() {
    if (AnimatorComponent) ForcePlayAction(std::string(kIdle));
    if (!mPathList || mPathList->IsEmpty()) return;
    ClampIndex();
    if (AnimatorComponent) {
        // NormalIdle is preferred where the model has it; Idle is the fallback.
        if (AnimatorComponent->HasState(0, Animator::Hash(kNormalIdle))) {
            ForcePlayAction(std::string(kNormalIdle));
        } else if (AnimatorComponent->HasState(0, Animator::Hash(kIdle))) {
            ForcePlayAction(std::string(kIdle));
        }
    }
    if (const Ref<TimerManager> timers = TimerManager::Instance()) {
        // ResetTime is in milliseconds: 2500 gives a rest of 2.5 seconds.
        const float seconds = static_cast<float>((*mPathList)[mPathIndex]->ResetTime) / 1000;
        timers->AddOnceTimer(RestTimerName(), seconds, TimerCallback{this, &PatrolNpcObject::NextPath},
                             List<Any>{Any(Ref<IUnitObject>(this))});
    }
}

// Goes on only if the timer's argument is this very unit and the route still has points.
void PatrolNpcObject::NextPath(const List<Any>& args) {
    if (args.IsEmpty() || !args[0].Is<Ref<IUnitObject>>()) return;
    const Ref<IUnitObject> unit = args[0].As<Ref<IUnitObject>>();
    if (!unit || unit->Ident != Ident || !mPathList || mPathList->IsEmpty()) return;
    const int last = mPathList->Count() - 1;
    switch (mPatrolMode) {
        case PATROL_MODE_ROUND:
            mPathIndex = mPathIndex >= last ? 0 : mPathIndex + 1;
            break;
        // The direction turns at the ends, so four points run 0, 1, 2, 3, 2, 1, 0. On a route of
        // one point the index becomes 1 and ExcutePatrol clamps it back to 0.
        case PATROL_MODE_BACK:
            if (mPathIndex <= 0) {
                mCurrPatrolState = 1;
                mPathIndex = 1;
            } else if (mPathIndex >= last) {
                mCurrPatrolState = -1;
                mPathIndex = last - 1;
            } else {
                mPathIndex += mCurrPatrolState;
            }
            break;
        case PATROL_MODE_RANDOM:
            // From the first point it moves on to the second, as from the last it moves back one; staying would
            // strand it there for good.
            if (mPathIndex <= 0) {
                mPathIndex = 1;
            } else if (mPathIndex >= last) {
                mPathIndex = last - 1;
            } else {
                mPathIndex += Random::Range(0, 2) == 0 ? 1 : -1;
            }
            break;
        // An unknown mode ends the loop: no new walk starts after the rest.
        default:
            return;
    }
    ExcutePatrol();
}

// Rests the unit that is passed in, and ignores one that is not a patrol.
void PatrolNpcObject::PatrolNpcIsReach(Ref<IUnitObject> unit) {
    if (const Ref<PatrolNpcObject> patrol = unit.As<PatrolNpcObject>()) patrol->Rest();
}

// The click event reaches each patrol that listens, so all but the clicked one drop out, as does
// one without a function option.
void PatrolNpcObject::ClickPatroleNpc(const Any& arg) {
    const Ref<IUnitObject> clicked = arg.Is<Ref<IUnitObject>>() ? arg.As<Ref<IUnitObject>>() : nullptr;
    if (!clicked || clicked.Get() != this || !FuncNpcOptionData::GetNpcFunctionOption(ConfigId())) return;
    if (agent && agent->HasPath()) agent->isStopped = true;
    // Otherwise a rest that ran out during the talk would send him to the next point.
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(RestTimerName());
    mIsTalking = true;
}

// Talks with other NPCs raise this event too; only the patrol that was clicked reacts. The index
// has not moved, so he heads for the same point again.
void PatrolNpcObject::TalkOver(const Any&) {
    if (!mIsTalking) return;
    mIsTalking = false;
    if (agent) agent->isStopped = false;
    ExcutePatrol();
}

void PatrolNpcObject::PutOnGround() {
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance()) {
        Vector3 at = Position();
        at.y = nav->GetGroundHeight(at, kAnimationGroundProbe);
        SetPosition(at);
    }
}

void PatrolNpcObject::AnimationStart(Vector3 target) {
    PutOnGround();
    ForcePlayAction(std::string(kPatrol));
    const Vector3 at = Position();
    // Turns the angle measured from the x axis into a yaw measured from the z axis, in degrees. A
    // target straight along +z gives -90 + 90 = 0, one along +x gives 0 + 90 = 90.
    const float yaw = std::atan2(target.z - at.z, target.x - at.x) * -57.295776f + 90;
    SetRotation(Quaternion::Euler(0, yaw, 0));
}

void PatrolNpcObject::AnimationUpdate(Vector3) {
    if (!AnimatorComponent || !AnimatorComponent->isPatrol()) ForcePlayAction(std::string(kPatrol));
    PutOnGround();
}

// Resting here starts the timer, which leads back into the normal patrol.
void PatrolNpcObject::AnimationEnd() {
    PutOnGround();
    Rest();
}

// Undoes what CreateObject registered, before the base teardown, so that neither the timer nor an
// event calls into a destroyed unit.
void PatrolNpcObject::DestroyObject() {
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(RestTimerName());
    if (MoveComponent) MoveComponent->unitPathEndListener.Remove({this, &PatrolNpcObject::PatrolNpcIsReach});
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->RemoveEventListener(ClientEventDefine::ClickNpc, {this, &PatrolNpcObject::ClickPatroleNpc});
        events->RemoveEventListener(ClientEventDefine::NpcTalkOver, {this, &PatrolNpcObject::TalkOver});
    }
    LocalUnitObject::DestroyObject();
}

}  // namespace kage
