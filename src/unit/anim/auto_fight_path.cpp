/*
 * Moves the local player during auto-battle: back to its start position when it strays, toward
 * enemies in range, and along the waypoints of mAutoPathList while no enemy is near.
 * UpdateAutoPathFight drives the route and hands over to CheckIndexAndAutoPath, which picks a
 * waypoint and starts one leg; CheckBackHasNormalNpc can turn that choice back to NPCs left
 * behind. mAutoPathState marks a running route, and OnPathEndListener ends it once the index has
 * passed the last waypoint.
 */
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_mode.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Closer than this to the start position the walk back is done.
constexpr float kBackHome = 2;
// Within this of a waypoint the player counts as there, and within the second the next one is taken.
constexpr float kAtWaypoint = 1.5f;
constexpr float kNearWaypoint = 10;
constexpr float kGroundProbe = 0.5f;
constexpr int kWaypointEveryFrames = 10;

// A unit without a state machine counts as busy, so no walk is started for it.
bool IdleOrRunning(const Ref<IUnitObject>& unit) {
    const Ref<FSMComponent> fsm = unit->FSMComponent;
    return fsm && (fsm->InState(FSMDefine::FSMSTATE_IDLE) || fsm->InState(FSMDefine::FSMSTATE_RUN));
}

Vector3 Grounded(Vector3 point) {
    // `point` is a copy, so the stored waypoint keeps its own height; without a nav-mesh manager
    // that height is used as it is.
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    if (nav) point.y = nav->GetGroundHeight(point, kGroundProbe);
    return point;
}

// The waypoint nearest to `from`; `lastOnTies` picks the later of equally near ones.
int NearestWaypoint(const List<Vector3>& waypoints, Vector3 from, bool lastOnTies) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < waypoints.Count(); ++i) {
        const float distance = Vector3::Distance(from, Grounded(waypoints[i]));
        // With waypoints 0 and 3 both 4 away, `lastOnTies` gives 3 and otherwise 0. An empty list
        // leaves -1, which must not be used as an index.
        if (best < 0 || distance < bestDistance || (lastOnTies && distance == bestDistance)) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

void AutoFightComponent::CheckAutoFightSceneDistance() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    const Ref<RoleObject> role = LocalPlayer();
    const float limit = scenes ? scenes->SceneAutoFightDistance : 0;
    // A scene limit of 1 or less turns the leash off and also drops a pending walk back.
    if (limit <= 1 || !role) {
        IsFindLastAutoFightPos = false;
        return;
    }
    const Vector3 home = role->LastAutoFightPos;
    const auto walkHome = [&] {
        IsFindLastAutoFightPos = true;
        WalkTo(home, false);
    };
    // The flag holds on inside the limit: with a limit of 20, a player who strayed to 21 and was
    // halted at 12 is sent on until it is under 2 from home.
    if (IsFindLastAutoFightPos) {
        if (Vector3::Distance(role->Position(), home) < kBackHome) {
            IsFindLastAutoFightPos = false;
        } else if (!role->IsFindingPath() && IdleOrRunning(role)) {
            walkHome();
        }
    }
    if (Vector3::Distance(role->Position(), home) > limit && !role->IsFindingPath() && IdleOrRunning(role)) walkHome();
}

void AutoFightComponent::CheckFindEnemySceneDistance() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<RoleObject> role = LocalPlayer();
    if (!scenes || !units || !role || scenes->SceneFindEnemyDistance <= 1) return;
    const List<Ref<IUnitObject>>& enemies =
        units->GetEnemysInCircle(role, role->Position(), {}, scenes->SceneFindEnemyDistance, 0, true);
    // The walk may raise listeners that query the registry again, which reuses its list.
    const Ref<IUnitObject> first = enemies.IsEmpty() ? nullptr : enemies[0];
    if (first && !role->IsFindingPath() && IdleOrRunning(role)) WalkTo(first->Position(), false);
}

void AutoFightComponent::UpdateAutoPathFight() {
    if (Time::FrameCount() % kWaypointEveryFrames != 0) return;
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    if (!animator || !role->FSMComponent || !IdleOrRunning(role)) return;
    // Returning here keeps mAutoPathState, so the route resumes at a later check; falling through
    // to the end would stop it.
    if (animator->isAttack() || animator->isRunStop() || animator->isInTransition() || role->CantMove()) return;
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (mAutoPathState && scenes && units && scenes->SceneModel() != SceneMode::NormalScene) {
        const bool none = units
                              ->GetEnemysInCircle(role, role->Position(), {},
                                                  GetSearchRadius(static_cast<int>(scenes->SceneModel())), 0, false)
                              .IsEmpty();
        if (none) return CheckIndexAndAutoPath();
        // An enemy came into range during a leg. The walk is stopped once, and the cleared flag
        // spares the player further stops until another leg starts.
        if (mFindPathToNextPoint) {
            role->StopAutoMove(true, true);
            mFindPathToNextPoint = false;
        }
        if (!mAutoFight) units->SetAutoFight(true);
        return;
    }
    // The scripts rely on this quiet stop: no event and no message.
    mAutoFight = false;
    mAutoPathState = false;
}

void AutoFightComponent::CheckIndexAndAutoPath() {
    const Ref<RoleObject> role = LocalPlayer();
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!role || !units || role->IsFindingPath() || mAutoPathList.IsEmpty()) return;
    const Vector3 at = role->Position();
    // Worked out anew from where the player stands, since a fight may have drawn it along the
    // route. The list is not empty here, so the index is valid.
    mAutoPathIndex = NearestWaypoint(mAutoPathList, at, true);
    if (units->CheckWatchHasNormalNpc()) {
        CheckBackHasNormalNpc();
    } else if (mAutoPathIndex + 1 < mAutoPathList.Count()) {
        const Vector3 current = SetVector3YIsZero(mAutoPathList[mAutoPathIndex]);
        const Vector3 toPlayer = SetVector3YIsZero(at) - current;
        // On flat ground with the current waypoint at (0,0,0) and the next at (10,0,0), a player
        // at (3,0,2) gives 30 and goes on to the next, while one at (-3,0,0) gives -30 and heads
        // for the current one.
        const Vector3 toNext = SetVector3YIsZero(mAutoPathList[mAutoPathIndex + 1]) - current;
        // The player is already past the current waypoint.
        if (Vector3::Dot(toPlayer, toNext) >= 0) ++mAutoPathIndex;
    }
    const int last = mAutoPathList.Count() - 1;
    mAutoPathIndex = std::min(mAutoPathIndex, last);
    // A waypoint under 10 away is skipped for its successor, but the last one has none and is
    // walked to.
    if (Vector3::Distance(at, Grounded(mAutoPathList[mAutoPathIndex])) < kNearWaypoint && mAutoPathIndex < last)
        ++mAutoPathIndex;
    mAutoPathIndex = std::min(mAutoPathIndex, last);
    const Vector3 target = Grounded(mAutoPathList[mAutoPathIndex]);
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    // When the player already stands at the target or the nav mesh refuses the point, no leg
    // starts and the flags below stay as they were.
    if (Vector3::Distance(at, target) < kAtWaypoint || !nav || !nav->ValidPointForAutoFight(at, target)) return;
    if (const Ref<MoveComponent> mover = role->MoveComponent) {
        mover->FindingPaths().Clear();
        // A broken walk keeps its listeners, so each is added once only.
        const Delegate<void()> end{this, &AutoFightComponent::OnPathEndListener};
        const Delegate<void(Vector3)> broken{this, &AutoFightComponent::OnBreakPathListener};
        if (!mover->pathEndListener.Contains(end)) mover->pathEndListener.Add(end);
        if (!mover->breakPathListener.Contains(broken)) mover->breakPathListener.Add(broken);
    }
    WalkTo(target, true);
    // Each leg arms the flags anew: one lets UpdateAutoPathFight halt the walk for an enemy,
    // another lets OnPathEndListener handle a single arrival.
    mAutoPathState = mFindPathToNextPoint = mAutoPathEndEnable = true;
}

void AutoFightComponent::CheckBackHasNormalNpc() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<RoleObject> role = LocalPlayer();
    if (!units || !role) return;
    int smallest = -1;
    for (const auto& [id, unit] : units->UnitObjects()) {
        if (!unit || !unit.As<NpcObject>() || unit->IsDead() || !unit->DataObject) continue;
        if (unit->DataObject->QueryPropInt("Dead") == 1) continue;
        const std::string script = unit->DataObject->QueryPropString("Script");
        if (script != "NormalNpc" && script != "SkillNpc") continue;
        const int nearest = NearestWaypoint(mAutoPathList, unit->Position(), false);
        // The lowest index wins, not the NPC closest to the player: with NPCs nearest to waypoints
        // 5 and 2, the route goes back to 2 so that nothing early on it is left out.
        if (nearest >= 0 && (smallest < 0 || nearest < smallest)) smallest = nearest;
    }
    if (smallest >= 0 && smallest < mAutoPathList.Count() &&
        Vector3::Distance(role->Position(), Grounded(mAutoPathList[smallest])) > kAtWaypoint)
        mAutoPathIndex = smallest;
}

void AutoFightComponent::OnPathEndListener() {
    if (!mAutoPathState || !mAutoPathEndEnable) return;
    mAutoPathEndEnable = false;
    const Ref<RoleObject> role = LocalPlayer();
    // Of five waypoints, arriving near index 4 makes it 5, which ends the route below and turns
    // auto-battle off. An end 10 or more away leaves the index alone, and the route stays on.
    if (role && mAutoPathIndex >= 0 && mAutoPathIndex < mAutoPathList.Count() &&
        Vector3::Distance(role->Position(), Grounded(mAutoPathList[mAutoPathIndex])) < kNearWaypoint)
        ++mAutoPathIndex;
    if (mAutoPathIndex >= mAutoPathList.Count()) {
        mAutoPathState = false;
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->SetAutoFight(false);
    }
    if (const Ref<MoveComponent> mover = UnitObject ? UnitObject->MoveComponent : nullptr) {
        mover->pathEndListener.Remove({this, &AutoFightComponent::OnPathEndListener});
        mover->breakPathListener.Remove({this, &AutoFightComponent::OnBreakPathListener});
    }
}

// Does nothing on purpose of the route: a broken walk leaves mAutoPathState set, so a later
// UpdateAutoPathFight can start the leg again.
void AutoFightComponent::OnBreakPathListener(Vector3) {}

}  // namespace kage
