#include <algorithm>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "camera/camera_manager.h"
#include "common/client_const_define.h"
#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "net/transport/game_command.h"
#include "scene/story_play_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/base/unit_motion_rules.h"
#include "unit/move/air_walk_role_collision.h"
#include "unit/move/find_path.h"
#include "unit/move/internal/air_wall_stop.h"
#include "unit/move/internal/move_unit.h"
#include "unit/move/move_component.h"
#include "unit/move/move_rules.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/move/round_bodies.h"
#include "unit/move/walkable_data_manager.h"
#include "unit/npc/event_npc_object.h"
#include "unit/npc/map_item_npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/client_create_npc_behaviour.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using detail::AnimatorOf;
using detail::Is;

namespace {

constexpr std::string_view kQtePanel = "QtePanel";
constexpr std::string_view kTalkDialogPanel = "TalkDialogPanel";
constexpr std::string_view kTeamFollow = "TeamFollowRGUID";
constexpr float kFastRunDelay = 2;
constexpr int kQteBalance = 4;
constexpr int kStopped = 1;
// A path to a point within this of the last corner goes there already.
constexpr float kSameEnd = 1;
constexpr float kSameSpot = 0.1f;
// Another client's mirror of a player who stands may sit this far off his own place, and settle there late: a stand
// this little inside another's room is left, or each settling would be one more step.
constexpr float kMirrorSlack = 0.1f;

void Raise(uint16_t id) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id);
}

int64_t FollowOf(const Ref<IUnitObject>& unit) {
    return unit && unit->DataObject ? unit->DataObject->QueryPropInt64(kTeamFollow) : 0;
}

// The role id that the server gives a player, the same on every client; 0 for other units.
int64_t RoleIdOf(const Ref<IUnitObject>& unit) {
    return unit && unit->DataObject ? unit->DataObject->QueryPropInt64("RGuid") : 0;
}

bool HasView(std::string_view name) {
    const Ref<GUIManager> views = GUIManager::Instance();
    return views && views->HasView(name);
}

// The room that a walker without a controller keeps from a body, as wide as another unit's controller.
constexpr float kWalkerRoom = 0.25f;

// The props that stand in the scene, the square's crate and bench among them, each as the bodies of its model's
// solid colliders, which stop a walk by hand; one that is carried or linked goes with its holder and is passed by.
std::vector<StandingBody> PropBodies(const Ref<IUnitObject>& walker) {
    std::vector<StandingBody> bodies;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return bodies;
    for (const auto& [id, unit] : units->UnitObjects()) {
        if (!unit || unit == walker || !unit.As<EventNpcObject>() || !unit->ModelObject || unit->IsLinked()) continue;
        AddModelBodies(*unit->ModelObject, bodies);
    }
    return bodies;
}

// Whether a unit goes anywhere: it has a move under way that the local player's body does not hold. The mirror of a
// boar or a villager whom the server ran to a place that the player has walked into since stands at his room, its move
// still under way; and the player's route, which slides round or waits for one that goes, waited for it for good, the
// two standing each other off with the route's walk under way.
bool Goes(const Ref<IUnitObject>& unit) {
    return unit->IsMoving() && !(unit->MoveComponent && unit->MoveComponent->mHeldByLocalPlayer);
}

// The scripts of the townsfolk who stand or walk about among the players: those one talks to, the watchmen and an
// escort. A monster is fought, and stands in the dynamic grid that skill dashes read instead.
constexpr std::string_view kEscortScript = "QuestFlowNpc";
constexpr std::string_view kTalkScript = "FunctionNpc";
constexpr std::string_view kTownsfolk[] = {kTalkScript, "PatrolNpc", kEscortScript};

// Whether a villager walks round the circle that he keeps to, which moves him by itself and leaves his mover
// standing, rather than waits at a body on it.
bool WalksHisCircle(const Ref<IUnitObject>& villager) {
    const Ref<SceneObject> object = villager->Object();
    const Ref<ClientAroundNpcBehaviour> circle = object ? object->GetComponent<ClientAroundNpcBehaviour>() : nullptr;
    return circle && circle->Walks();
}

// Which of the villagers a list of bodies holds: all, those who stand still, or those who walk, on their circles or
// as the server walks them.
enum class Villagers { kAll, kStanding, kWalking };

// The villagers in the scene as bodies of a player's room: the townsfolk and the scenery folk that the client makes
// itself (such as a smith's apprentice who walks his circle), while shown, but for the `walker` himself; `which` of
// them. Their models have no collider.
std::vector<StandingBody> VillagerBodies(Villagers which = Villagers::kAll, const Ref<IUnitObject>& walker = {}) {
    std::vector<StandingBody> bodies;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return bodies;
    for (const auto& [id, unit] : units->UnitObjects()) {
        if (!unit || unit == walker || !unit.As<NpcObject>() || unit.As<EventNpcObject>() ||
            unit.As<MapItemNpcObject>())
            continue;
        if (!unit->ModelObject || !unit->SelfVisible || unit->IsLinked()) continue;
        const bool townsfolk = std::ranges::find(kTownsfolk, unit->ScriptText()) != std::end(kTownsfolk);
        if (!townsfolk && !unit.As<LocalUnitObject>()) continue;
        const bool walks = Goes(unit) || WalksHisCircle(unit);
        if (which == Villagers::kStanding && walks) continue;
        if (which == Villagers::kWalking && !walks) continue;
        const Vector3 at = unit->Position();
        bodies.push_back({{at.x, at.z}, MoveRules::kBodyRoom / 2});
    }
    return bodies;
}

// The scripts of the monsters, which fight the players and which the server walks.
constexpr std::string_view kFighters[] = {"NormalNpc", "SkillNpc", "SpecialNpc"};

// Which of the monsters a walk keeps off: all, as a walk by hand does, or those that the server walks, which a route
// keeps off, whether they stand or run, or only those that stand. The scenery folk that the client makes itself,
// such as the apprentice on his circle, are the villagers' rooms on a route.
enum class Monsters { kAll, kServers, kServersStanding };

// The monsters in the scene that are alive, each as the round that holds its model as drawn (DrawnReach): a walk by
// hand stops at a boar's snout, whichever way it faces, rather than at its middle. Their models have no collider, and
// the npc table's "CollideRadius" counts cells of the dynamic grid that skill dashes read, not metres. A fallen one's
// body lies on the ground and is walked over. One that the camera's pick hides, between the lens and the player, still
// stands there: a player who backed towards the lens walked through it.
std::vector<StandingBody> MonsterBodies(Monsters which = Monsters::kAll) {
    std::vector<StandingBody> bodies;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return bodies;
    for (const auto& [id, unit] : units->UnitObjects()) {
        if (!unit || !unit.As<NpcObject>() || !unit->ModelObject || unit->IsLinked()) continue;
        if (unit->IsDead() || (unit->DataObject && unit->DataObject->QueryPropInt("Dead") == 1)) continue;
        if (std::ranges::find(kFighters, unit->ScriptText()) == std::end(kFighters)) continue;
        if (which != Monsters::kAll && unit.As<LocalUnitObject>()) continue;
        if (which == Monsters::kServersStanding && Goes(unit)) continue;
        const Vector3 at = unit->Position();
        bodies.push_back({{at.x, at.z}, DrawnReach(*unit->ModelObject, at)});
    }
    return bodies;
}

// Whether a walk that ends at `end` ends in the room that the local player keeps off the monster `body`: a walk to
// the monster itself, as auto-battle's approach to it.
bool HoldsEnd(const StandingBody& body, Vector3 end) {
    return Vector2::Distance(body.centre, {end.x, end.z}) < body.radius + MoveRules::kBodyRoom / 2;
}

// The step that a leg on the walkable grid climbs at the most, as the path walk script's routes do, in metres; and
// the size class and height that the grid's straight walks are tried with.
constexpr float kLegClimb = 0.5f;
constexpr int kLegSize = 1;
constexpr float kLegHeight = 1;

// Whether a walker may go straight from `from` to `to`, as a route's last leg that no search laid: no air wall and
// no building stands across the line at the probe's height, and the walkable grid, once loaded, walks it cell by cell
// (it marks the pond's water and the houses as walls). The props' colliders are the walk's own to go round.
bool StraightLeg(Vector3 from, Vector3 to) {
    static const int walls = Layers::Mask({"AirWall", "Build"});
    const Vector3 lift{0, AirWalkRoleCollision::kProbeHeight, 0};
    RayHit hit;
    if (Physics::Linecast(from + lift, to + lift, hit, walls)) return false;
    const Ref<WalkableDataManager> grid = WalkableDataManager::Instance();
    if (!grid || !grid->HaveWalkData || grid->MainWalkMarker.IsEmpty()) return true;
    Vector3 reached;
    return grid->IsValidForWalk(from, to, reached, kLegClimb, kLegSize, kLegHeight, false, true);
}

// Whether another player still walks, as the server last told (his stop not yet come) or as this screen still draws
// him. His mirror runs up to a report and a trip behind him.
bool Walks(const Ref<IUnitObject>& unit) {
    const int mode = unit->DataObject ? UnitMotionRules::NormalizeMode(unit->DataObject->GetMode()) : 0;
    const bool walks = mode == ClientConstDefine::MMODE_MOTION || mode == ClientConstDefine::MMODE_MOTION_CARRYMOVE;
    return walks || unit->IsMoving();
}

// Whether this screen draws another player standing where he is: his mirror has walked out the whole of the walk
// that the server last told, whose word on him may then still be that walk, as after a walk of his that ended with no
// stop told.
bool DrawnStanding(const Ref<IUnitObject>& unit) {
    const int mode = unit->CurrentMotionMode;
    return mode == ClientConstDefine::MMODE_STOP || mode == ClientConstDefine::MMODE_MOTION_CARRYSTOP;
}

// The other players whom this screen draws standing, as bodies that a walk by hand keeps a body's room from, as from a
// villager's: a leader who turned and walked on walked through his follower, who stood beside him, and a moment later
// his mirror on the follower's screen walked through her. One who walks is passed by, as on a route, for his mirror
// runs a report and a trip behind him; one held in a link is the link's, one seated the seat's, a fallen one is
// walked over, and one whom the server hides is not there to be met.
std::vector<StandingBody> StandingPlayerBodies(const Ref<IUnitObject>& walker) {
    std::vector<StandingBody> bodies;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return bodies;
    for (const auto& [id, unit] : units->UnitObjects()) {
        if (!unit || unit == walker || !Is<PlayerObject>(unit) || !unit->ModelObject || unit->IsLinked()) continue;
        if (unit->mSitDownState || unit->IsDead() || Walks(unit) || !DrawnStanding(unit)) continue;
        if (unit->DataObject && unit->DataObject->QueryPropInt("RoleHide") > 0) continue;
        const Vector3 at = unit->Position();
        bodies.push_back({{at.x, at.z}, MoveRules::kBodyRoom / 2});
    }
    return bodies;
}

// Whether two routes go by the same corners, to within a step that no walker would take for another way.
bool SameWay(const List<Vector3>& a, const List<Vector3>& b) {
    return a.Count() == b.Count() &&
           std::ranges::equal(a, b, [](Vector3 p, Vector3 q) { return MoveRules::Horizontal(p, q) < kSameSpot; });
}

// Where a walker at `from`, whose way goes on to `next`, steps first to leave the first of `bodies` that he stands in
// (within its radius, or within its room too where `room` holds) and that the way's first leg comes nearer to: just
// past its room, straight out from its middle, or to either side of the leg where that point is off the walkable mesh
// or he stands on the middle. Nothing where he stands in none, or where every way out is off the mesh.
std::optional<Vector3> OutOfABody(Vector3 from, Vector3 next, std::span<const StandingBody> bodies, bool room) {
    // Just past the room, so that the bend from there goes round the body rather than from within its room.
    constexpr float kPast = 0.05f;
    constexpr float kNoLength = 1e-3f;
    const Vector2 at{from.x, from.z}, ahead{next.x, next.z};
    for (const StandingBody& body : bodies) {
        const Vector2 off = at - body.centre;
        const float within = room ? body.radius + body.room : body.radius;
        if (off.Magnitude() >= within || Vector2::Dot(ahead - at, off) > 0) continue;
        // Straight out from the body's middle, which is never a step further in; from on the middle itself, to the
        // side of the leg, either side that stays on the mesh.
        Vector2 leg = ahead - at;
        leg = leg.Magnitude() < kNoLength ? Vector2{1, 0} : leg.Normalized();
        const Vector2 side{-leg.y, leg.x};
        const float reach = body.radius + body.room + kPast;
        for (const Vector2 way : {off.Magnitude() < kNoLength ? side : off.Normalized(), side, side * -1.0f}) {
            const Vector2 point = body.centre + way * reach;
            const Vector3 out{point.x, from.y, point.y};
            if (OnWalkableMesh(out)) return out;
        }
    }
    return std::nullopt;
}

void SendStop(const Ref<SceneTransform>& body) {
    GameCommand::RequstRoleCustomStop(body->Position(), detail::YawOf(body->Rotation()) * Math::kDegToRad, kStopped);
}

// The local player's stop at the end of a path, as the server is told it: a handstand or the balance's QTE, out of a
// follow, tell theirs themselves.
void SendStopOfRole(const Ref<IUnitObject>& unit, const Ref<SceneTransform>& body) {
    const Ref<RoleObject> role = unit.As<RoleObject>();
    if (!role || (FollowOf(unit) < 1 && (unit->isHandStand != 0 || role->mQteType == kQteBalance))) return;
    SendStop(body);
}

}  // namespace

void MoveComponent::SetFindPathMove(Vector3 pTarget, float speed, bool sysInvoke, bool stopLast, bool includeFindPath) {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return;
    const bool local = IsRole();
    if (local) {
        if (const Ref<RoleControlManager> control = detail::Control()) control->StopSocialcontact();
        Raise(ClientEventDefine::BreakProgress);
        if (!UnitObject) return;
        if (detail::StickMoves() && unit->isHandStand == 0) {
            Raise(ClientEventDefine::CancelAutoPath);
            return;
        }
    }
    if (const Ref<StoryPlayManager> story = StoryPlayManager::Instance(); story && story->PlayCGing) return;
    if (unit->DataObject && unit->CantMove()) {
        unit->SetIsFindingPath(false);
        return;
    }
    if (unit->IsFindingPath() && stopLast) unit->Stop();
    mFindingPathMoveData =
        MakeShared<FindingPathMoveData>(FindingPathMoveData{pTarget, speed, sysInvoke, includeFindPath});
    if (local) {
        if (unit->IsTransfer()) unit->SetIsTransfer(false);
        const Ref<AutoFightComponent> autoFight = unit->AutoFightComponent;
        if (autoFight && !autoFight->AutoFight()) {
            if (const Ref<RoleControlManager> control = detail::Control()) control->SetUnControl(3);
        }
    }
}

void MoveComponent::CheckFindPathMove() {
    const Ref<IUnitObject> unit = UnitObject;
    const Ref<AnimatorComponent> animator = AnimatorOf(unit);
    if (!animator) return;
    if (IsRole()) {
        if (animator->isInTransition()) return;
        const bool ready = animator->isIdle() || animator->isFightIdle() || animator->isHandstand() ||
                           animator->isHandstandWalk() || animator->isBackSkill() ||
                           (animator->isRun() && !animator->isRunStop());
        if (!ready || !mFindingPathMoveData) return;
        Raise(ClientEventDefine::ResumeAutoPath);
    } else if (!Is<NpcObject>(unit) || !mFindingPathMoveData) {
        return;
    }
    // A listener of the event above may have replaced or dropped the request.
    const Shared<FindingPathMoveData> request = mFindingPathMoveData;
    if (!request || !UnitObject) return;
    FindPathMove(request->mTarget, request->mSpeed, request->mSysInvoke, request->mIncludeFindPath);
    if (mFindingPathMoveData == request) mFindingPathMoveData = nullptr;
}

void MoveComponent::CameraFollowsPath() {
    const Ref<RoleObject> role = UnitObject.As<RoleObject>();
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!role || !camera) return;
    if (!role->mIsFlowQuestNpc && FollowOf(role) == 0) camera->SetmSmooth(true);
}

void MoveComponent::FindPathMove(Vector3 pTarget, float speed, bool sysInvoke, bool includeFindPath) {
    const Ref<IUnitObject> unit = UnitObject;
    if (mIsFly || !unit) return;
    const Ref<RoleObject> role = unit.As<RoleObject>();
    if (role) {
        // The probe refuses a walk that starts against an air wall. The escort's follow asks for its walk anew every
        // few frames, beside her along the pond's rim, where the probe brushes the water's wall: refused, the follow
        // would end there with no input of the player's, and she would wait for him for good. Its steps are still kept
        // out of every air wall, and a barrier that the probe touches still breaks it.
        if (role->mIsInCollision && !role->mIsFlowQuestNpc) {
            const Vector3 at = role->Position();
            if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
                events->DispatchEvent(
                    ClientEventDefine::BreakAutoPath,
                    fmt::format("an air wall that the player's probe touches at ({:.2f}, {:.2f}) as a walk starts",
                                at.x, at.z));
            }
            return;
        }
        if (!role->mIsFlowQuestNpc && FollowOf(unit) == 0) {
            if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->SetmSmooth(true);
        }
        role->CheckFollowSpeed();
    }
    if (IsPathFindSamePoint(pTarget)) return;
    if (!sysInvoke) unit->Stop();
    if (!UnitObject) return;
    const Vector3 position = Transform()->Position();
    target = position;
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    if (!nav) return;
    if (!nav->ValidPoint(position, pTarget)) {
        pTarget = GetAround8Point(pTarget, 1);
        if (!nav->ValidPoint(position, pTarget)) {
            unit->Stop();
            return;
        }
    }
    mSpeed = speed;
    unit->SetIsFindingPath(true);
    if (CharacterCtrl) SetCharacterEnabled(false);
    if (role && !HasView(kQtePanel)) {
        if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->SetInAutoFindPath(true);
        const Ref<TimerManager> timers = TimerManager::Instance();
        if (!unit->mIsFastRun && FollowOf(unit) < 1 && timers && !timers->HasTimer(DELAY_RUN_FAST_EVENT)) {
            timers->AddOnceTimer(DELAY_RUN_FAST_EVENT, kFastRunDelay, Action{this, &MoveComponent::OnDelayCallFastRun});
        }
    }
    if (Vector3::Distance(position, pTarget) <= ReachDistance) {
        StopAutoMove(true, true);
        return;
    }
    const List<Vector3> corners = nav->CalculatePath(position, pTarget, includeFindPath);
    if (!corners.IsEmpty()) {
        OnPathFindEnd(corners);
    } else {
        OnPathFindBreak(position);
    }
}

void MoveComponent::OnPathFindEnd(const List<Vector3>& corners) {
    mFindingPaths = corners;
    mArrivalStepsAside = false;
    luaPathFindEndListener(corners);
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return;
    if (corners.Count() < 2) {
        unit->SetIsMoving(false);
        unit->Stop();
        return;
    }
    if (mFindingPaths.Count() == 2) {
        const Vector3 first = mFindingPaths[0];
        const float length = Vector3::Distance(first, mFindingPaths[1]);
        if (length > stopDistance) {
            mFindingPaths[1] = first + (mFindingPaths[1] - first).Normalized() * (length - stopDistance);
        }
    }
    mFindingPaths = RoundProps(mFindingPaths);
    mFindingPaths.RemoveAt(0);
    Vector3 next = mFindingPaths[0];
    if (CharacterCtrl) {
        if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance()) {
            next.y = nav->GetGroundHeight(next, 0.5f);
        }
    }
    if (IsRole() && unit->DataObject) mSpeed = unit->DataObject->QueryPropFloat("MoveSpeed");
    Move(next, mSpeed, true, true);
}

void MoveComponent::OnPathFindBreak(Vector3 end) {
    luaBreakPathListener(end);
    unitBreakPathListener(UnitObject, end);
    breakPathListener(end);
}

float MoveComponent::PropRoom() const {
    const float own = CharacterCtrl ? CharacterCtrl->Radius() : kWalkerRoom;
    // A player's legs and arms swing out past his controller as he walks: passing a prop at the controller's radius
    // alone he brushes it, his leg in the crate as he follows his leader by it. He keeps a body's half room from it,
    // as he stands from another's body.
    return IsRole() ? std::max(own, MoveRules::kBodyRoom / 2) : own;
}

List<Vector3> MoveComponent::RoundProps(const List<Vector3>& route) {
    const std::vector<StandingBody> bodies = PropBodies(UnitObject);
    if (bodies.empty()) return route;
    return RoundBodies(route, bodies, PropRoom(), OnWalkableMesh, detail::ClearOfAirWalls);
}

Vector3 MoveComponent::StandClearOf(Vector3 end, Vector3 beside, float widest, float apart) {
    std::vector<StandingBody> bodies = PropBodies(UnitObject);
    // The side to turn to first: the other way from the nearest player whose body stands on the end, where he
    // comes before this unit by role id.
    float side = 1, nearest = std::max(apart, MoveRules::kBodyRoom);
    const int64_t own = RoleIdOf(UnitObject);
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) {
        for (const auto& [id, unit] : units->UnitObjects()) {
            if (!unit || unit == UnitObject || unit.As<EventNpcObject>() || !unit->ModelObject || unit->IsLinked())
                continue;
            const Vector3 at = unit->Position();
            if (MoveRules::Horizontal(at, beside) < kSameSpot) continue;
            const bool player = Is<PlayerObject>(unit);
            const bool before = player && RoleIdOf(unit) < own;
            // A player who comes before this unit by role id is kept `apart` from; one who comes after it, who keeps
            // that room from this unit himself, a body's room, so that of two who stand nearer than `apart` but not
            // in one another only the later steps.
            const float room = before ? std::max(apart - MoveRules::kBodyRoom, 0.0f) : 0.0f;
            bodies.push_back({{at.x, at.z}, MoveRules::kBodyRoom / 2, room});
            const float off = MoveRules::Horizontal(at, end);
            if (player && off < nearest) {
                nearest = off;
                side = before ? -1.0f : 1.0f;
            }
        }
    }
    return StandClear(
        end, {beside.x, beside.z}, bodies, MoveRules::kBodyRoom / 2, MoveRules::kArrivalRadius, widest,
        [end](Vector3 point) { return OnWalkableMesh(point) && StraightLeg(end, point); }, side);
}

Vector3 MoveComponent::KeptOffBodies(Vector3 from, Vector3 to) const {
    std::vector<StandingBody> bodies = VillagerBodies();
    std::ranges::move(MonsterBodies(), std::back_inserter(bodies));
    std::ranges::move(StandingPlayerBodies(UnitObject), std::back_inserter(bodies));
    if (bodies.empty()) return to;
    return KeepOffBodies(from, to, bodies, MoveRules::kBodyRoom / 2);
}

bool MoveComponent::StandsClearOfBodies(Vector3 at, float slack) const {
    std::vector<StandingBody> bodies = VillagerBodies(Villagers::kAll, UnitObject);
    std::ranges::move(MonsterBodies(), std::back_inserter(bodies));
    std::ranges::move(StandingPlayerBodies(UnitObject), std::back_inserter(bodies));
    for (StandingBody& body : bodies) body.room += MoveRules::kBodyRoom / 2;
    for (StandingBody body : PropBodies(UnitObject)) {
        body.room = PropRoom();
        bodies.push_back(body);
    }
    const Vector2 middle{at.x, at.z};
    return std::ranges::none_of(bodies, [&](const StandingBody& body) {
        return Vector2::Distance(body.centre, middle) < body.radius + body.room + slack;
    });
}

Vector3 MoveComponent::KeptOffLocalPlayer(Vector3 from, Vector3 to) const {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit || !unit.As<NpcObject>() || !unit->ModelObject || unit->IsDead()) return to;
    const bool fighter = std::ranges::find(kFighters, unit->ScriptText()) != std::end(kFighters);
    // A villager whom the server walks, as the smith on his round; an escort walks at the player's side.
    const bool villager = unit->ScriptText() == kTalkScript && !unit.As<LocalUnitObject>();
    if (!fighter && !villager) return to;
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !player->Transform()) return to;
    const Vector3 at = player->Position();
    const StandingBody body{{at.x, at.z}, MoveRules::kBodyRoom / 2};
    const float room = fighter ? DrawnReach(*unit->ModelObject, from) : MoveRules::kBodyRoom / 2;
    return KeepOffBodies(from, to, std::span(&body, 1), room);
}

Vector3 MoveComponent::KeptOffWalkingVillagers(Vector3 from, Vector3 to) const {
    const std::vector<StandingBody> bodies = VillagerBodies(Villagers::kWalking, UnitObject);
    if (bodies.empty()) return to;
    return KeepOffBodies(from, to, bodies, MoveRules::kBodyRoom / 2);
}

Vector3 MoveComponent::KeptOffMonsters(Vector3 from, Vector3 to, Vector3 end) const {
    std::vector<StandingBody> bodies = MonsterBodies(Monsters::kServers);
    std::erase_if(bodies, [&](const StandingBody& body) { return HoldsEnd(body, end); });
    if (bodies.empty()) return to;
    return KeepOffBodies(from, to, bodies, MoveRules::kBodyRoom / 2);
}

bool MoveComponent::KeepsRoomOnTheWay() const {
    // The local player's own route, and an escort's way home, which goes among the players who go with her and
    // stand at her side where her way may turn.
    return UnitObject && (IsRole() || UnitObject->ScriptText() == kEscortScript);
}

std::vector<StandingBody> MoveComponent::BodiesOnTheWay(std::optional<Vector3> end) const {
    // Each body with the room that its kind asks: a prop the walker's own radius, as his route was bent round it,
    // and another player or a villager who stands still a body's room between the two middles, so that a way round a
    // teammate who stands before the villager goes round his far side rather than between the two.
    std::vector<StandingBody> bodies = PropBodies(UnitObject);
    const float room = PropRoom();
    for (StandingBody& body : bodies) body.room = room;
    for (StandingBody body : VillagerBodies(Villagers::kStanding, UnitObject)) {
        body.room = MoveRules::kBodyRoom / 2;
        bodies.push_back(body);
    }
    // A monster that stands on the local player's way, as a boar by the meadow's path, his half room beyond the round
    // that holds it as drawn: the tracker's walk to the meadow went through a boar that stood by its way.
    if (IsRole()) {
        for (StandingBody body : MonsterBodies(Monsters::kServersStanding)) {
            body.room = MoveRules::kBodyRoom / 2;
            if (!end || !HoldsEnd(body, *end)) bodies.push_back(body);
        }
    }
    // The local player stands where this screen has him, with no mirror's lag: a walker whom the client walks keeps
    // room from him even while he walks, or his beat ends inside him as he walks up. An escort, who walks at his side,
    // passes him by as she does another player who walks. Such a walker on his beat or his circle keeps room from
    // another player whom this screen draws standing too, though the server's last word on him is still a walk, as
    // after a follower's walk that ended with no stop told: the watchman walked into one who stood on his beat.
    const bool besideRole = UnitObject && UnitObject->ScriptText() == kEscortScript;
    const bool onHisRound = UnitObject && !IsRole() && !besideRole;
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) {
        for (const auto& [id, unit] : units->UnitObjects()) {
            if (!unit || unit == UnitObject || !(Is<PlayerObject>(unit) || Is<RoleObject>(unit)) ||
                !unit->ModelObject || unit->IsLinked())
                continue;
            const Vector3 at = unit->Position();
            const bool onEnd = end && MoveRules::Horizontal(at, *end) < MoveRules::kBodyRoom;
            if (onEnd && mArrivalStepsAside) continue;
            // One who is drawn standing where the walk ends is where it would stop, whatever was last told of him.
            if (Walks(unit) && (besideRole || !Is<RoleObject>(unit)) && !((onEnd || onHisRound) && DrawnStanding(unit)))
                continue;
            bodies.push_back({{at.x, at.z}, MoveRules::kBodyRoom / 2, MoveRules::kBodyRoom / 2});
        }
    }
    return bodies;
}

bool MoveComponent::RoundBodiesOnTheWay() {
    mNoWayRound = false;
    if (mMovePosList.IsEmpty()) return false;
    // A player who stands where a walk to an NPC ends is left to the arrival, which steps aside from him round the
    // NPC; anyone else there, and a player on the end of a walk to a bare point, which has no arrival that steps
    // aside, ends the walk at his room, on the side that the walk comes from, as a walk by hand stops at him.
    const Vector3 leg = mMovePosList.Last();
    const Vector3 end = mFindingPaths.IsEmpty() ? leg : mFindingPaths.Last();
    const std::vector<StandingBody> bodies = BodiesOnTheWay(end);
    if (bodies.empty()) return false;
    List<Vector3> route{Transform()->Position(), leg};
    // A walk's first leg goes to its first corner, which the corners still to walk hold until it is reached: taken
    // twice, it would be a corner on the way, moved out of a body's room from his middle, which puts the end of a walk
    // that stops at one who stands beside its end on his far side.
    const bool legHeld = !mFindingPaths.IsEmpty() && MoveRules::Horizontal(mFindingPaths[0], leg) < kSameSpot;
    for (int index = legHeld ? 1 : 0; index < mFindingPaths.Count(); ++index) route.Add(mFindingPaths[index]);
    const List<Vector3> bent = RoundBodies(route, bodies, 0, OnWalkableMesh, detail::ClearOfAirWalls);
    mNoWayRound = CrossesBodies(bent, bodies, 0);
    if (SameWay(bent, route)) return false;
    mFindingPaths.Clear();
    for (int index = 2; index < bent.Count(); ++index) mFindingPaths.Add(bent[index]);
    Move(bent[1], mSpeed, true, true);
    return true;
}

List<Vector3> MoveComponent::KeepRoomOnAWalk(const List<Vector3>& route) const {
    if (route.Count() < 2) return route;
    const std::vector<StandingBody> bodies = BodiesOnTheWay();
    if (bodies.empty()) return route;
    List<Vector3> way = route;
    if (const std::optional<Vector3> out = OutOfABody(way[0], way[1], bodies, false)) way.Insert(1, *out);
    // As bent, to the centimetre: a corner that the bend moves out of a body's room by less than a step still
    // stands inside it, and a walker who steps no further into a room would wait at it for good.
    return RoundBodies(way, bodies, 0, OnWalkableMesh, detail::ClearOfAirWalls);
}

std::optional<Vector3> MoveComponent::StepOutOfABody(Vector3 to, float stride) const {
    const Vector3 at = Transform()->Position();
    const std::optional<Vector3> out = OutOfABody(at, to, BodiesOnTheWay(), true);
    if (!out) return std::nullopt;
    const float gap = MoveRules::Horizontal(at, *out);
    if (gap <= stride) return Vector3{out->x, at.y, out->z};
    const Vector3 way{out->x - at.x, 0, out->z - at.z};
    return at + way * (stride / gap);
}

bool MoveComponent::StepKeepsRoom(Vector3 to) const {
    const std::vector<StandingBody> bodies = BodiesOnTheWay();
    // A step that keeps clear comes back as it went; one that a body stops comes back short of it or slid.
    constexpr float kUnchanged = 1e-4f;
    return MoveRules::Horizontal(KeepOffBodies(Transform()->Position(), to, bodies, 0), to) < kUnchanged;
}

bool MoveComponent::WalkerNear(Vector3 point, float metres) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return false;
    for (const auto& [id, unit] : units->UnitObjects()) {
        if (!unit || unit == UnitObject || !Is<PlayerObject>(unit) || unit->IsLinked()) continue;
        if (MoveRules::Horizontal(unit->Position(), point) <= metres && Walks(unit)) return true;
    }
    return false;
}

bool MoveComponent::MakesRoomAt(Vector3 point, float apart) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return false;
    // Two walks to one spot that each found it clear end anywhere inside each other's room, each stopping up to an
    // arrival's reach short of its end: 0.51 m apart as well as 0.02 m. Nearer than that room, less a mirror's slack,
    // the two stand too near, as the arrival's own look at its end judges (StandClearOf).
    const float inHisRoom = std::max(apart, MoveRules::kBodyRoom) - kMirrorSlack;
    const int64_t own = RoleIdOf(UnitObject);
    for (const auto& [id, unit] : units->UnitObjects()) {
        if (!unit || unit == UnitObject || !Is<PlayerObject>(unit) || !unit->ModelObject || unit->IsLinked()) continue;
        if (MoveRules::Horizontal(unit->Position(), point) < inHisRoom && !Walks(unit) && RoleIdOf(unit) < own)
            return true;
    }
    return false;
}

Vector3 MoveComponent::StandApartAt(Vector3 here, Vector3 from, float apart) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return here;
    const int64_t own = RoleIdOf(UnitObject);
    std::optional<Vector3> nearest;
    for (const auto& [id, unit] : units->UnitObjects()) {
        if (!unit || unit == UnitObject || !Is<PlayerObject>(unit) || !unit->ModelObject || unit->IsLinked()) continue;
        const Vector3 at = unit->Position();
        const float off = MoveRules::Horizontal(at, here);
        if (off >= apart - kMirrorSlack || Walks(unit) || RoleIdOf(unit) >= own) continue;
        if (!nearest || off < MoveRules::Horizontal(*nearest, here)) nearest = at;
    }
    if (!nearest) return here;
    // Across the way that the walk came, on the side where he already stands off the other's line, so that the two
    // stand side by side before the camera behind either, not one behind the other's back.
    constexpr float kNoLength = 1e-4f;
    const Vector2 middle{nearest->x, nearest->z}, at{here.x, here.z};
    Vector2 along = at - Vector2{from.x, from.z};
    if (along.Magnitude() < kNoLength) along = at - middle;
    along = along.Magnitude() < kNoLength ? Vector2{1, 0} : along.Normalized();
    const Vector2 across{-along.y, along.x};
    const float ahead = Vector2::Dot(at - middle, along), aside = Vector2::Dot(at - middle, across);
    const float side = aside < 0 ? -1.0f : 1.0f;
    for (const float turn : {side, -side}) {
        const Vector2 stand = middle + along * ahead + across * (turn * (apart + MoveRules::kArrivalRadius));
        const Vector3 point{stand.x, here.y, stand.y};
        if (OnWalkableMesh(point) && StraightLeg(here, point)) return point;
    }
    return here;
}

Vector3 MoveComponent::StandInSightOf(Vector3 end, Vector3 beside, Vector3 from, float widest) {
    // The camera's line runs from its lens to the point it looks at, whose heading the mover's last corner can bend
    // by some degrees as he comes to a stop: the plan keeps an arrival's reach of room over the body's.
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const float shoulder = cameras ? std::abs(Math::DeltaAngle(0, cameras->mOffsetAngle.EulerAngles().y)) : 0;
    return StandInSight(
        end, {beside.x, beside.z}, {from.x, from.z}, MoveRules::kBodyRoom + MoveRules::kArrivalRadius, widest,
        [from](Vector3 point) { return OnWalkableMesh(point) && StraightLeg(from, point); },
        shoulder * Math::kDegToRad);
}

bool MoveComponent::IsPathFindSamePoint(Vector3 targetPoint) const {
    if (mFindingPaths.IsEmpty()) return Vector3::Distance(Transform()->Position(), targetPoint) < kSameSpot;
    return MoveRules::Horizontal(mFindingPaths.Last(), targetPoint) < kSameEnd;
}

Vector3 MoveComponent::GetAround8Point(Vector3 targetPoint, float off) {
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    if (!nav) return targetPoint;
    const Vector3 position = Transform()->Position();
    const float x = targetPoint.x;
    const float y = targetPoint.y;
    const float z = targetPoint.z;
    const Vector3 candidates[] = {{x - off, y, z},       {x + off, y, z},       {x, y, z - off},
                                  {x, y, z + off},       {x - off, y, z - off}, {x - off, y, z + off},
                                  {x + off, y, z - off}, {x + off, y, z + off}};
    for (const Vector3& candidate : candidates) {
        if (nav->ValidPoint(position, candidate)) return candidate;
    }
    return targetPoint;
}

void MoveComponent::OnDelayCallFastRun() {
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(DELAY_RUN_FAST_EVENT);
    const Ref<IUnitObject> unit = UnitObject;
    if (!detail::Control() || !unit) return;
    if (!detail::StickMoves() && !unit->IsFindingPath()) return;
    if (mIsFly || unit->isCarryState() || unit->mSocialActionId != 0) return;
    if (unit->mMoveType == GameDefine::MoveType::FLY || unit->mMoveType == GameDefine::MoveType::HANG) return;
    if (unit->isHandStand != 0 || HasView(kTalkDialogPanel)) return;
    GameCommand::SendFastRun();
}

void MoveComponent::StopAutoMove(bool stop, bool callPathEnd) {
    mArrivalStepsAside = false;
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return;
    const int64_t follow = FollowOf(unit);
    const bool local = IsRole();
    const Ref<AnimatorComponent> animator = AnimatorOf(unit);
    const bool walked = unit->IsFindingPath();
    const bool active =
        walked || (follow > 0 && local && !(animator && (animator->isIdle() || animator->isFightIdle())));
    if (active) {
        if (follow > 0 && animator) animator->MoveStateIdle();
        if (callPathEnd) pathEndListener();
        if (!UnitObject) return;
        unit->SetIsMoving(false);
        unit->SetIsFindingPath(false);
        mFindingPaths.Clear();
        if (stop) unit->Stop();
        if (!UnitObject) return;
        // A path stopped short of its end, with no end call to tell the server (the quest driver's stop as the step
        // ends under way, a walk that stood still), is told here: the stop that the run-stop pose sends is looked
        // for only every tenth frame, which a slow client misses, and the server and every other player's screen
        // would then have him walk on for good, short of where he stands.
        if (walked && stop && !callPathEnd && local) SendStopOfRole(unit, Transform());
    }
    // Path following walks without the controller; a stopped player must collide again.
    if (CharacterCtrl && (local || Is<PlayerObject>(unit))) SetCharacterEnabled(true);
    if (local) {
        if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->SetInAutoFindPath(false);
        if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(DELAY_RUN_FAST_EVENT);
        if (unit->mIsFastRun && !detail::StickMoves()) unit->CollectQuickRunEffect();
    }
}

void MoveComponent::StopAutoMoveAndClearData(bool stop, bool callPathEnd) {
    StopAutoMove(stop, callPathEnd);
    mFindingPathMoveData = nullptr;
}

void MoveComponent::StopAutoMoveDead() {
    const Ref<IUnitObject> unit = UnitObject;
    if (unit && unit->IsFindingPath()) {
        pathEndListener();
        if (UnitObject) UnitObject->SetIsFindingPath(false);
        ClearPathPoint();
        mFindingPaths.Clear();
    }
    mFindingPathMoveData = nullptr;
    ClearPathPoint();
    initController = false;
    if (UnitObject) UnitObject->SetIsMoving(false);
    target = Transform()->Position();
}

void MoveComponent::FindingPathEndListener() {
    const Ref<IUnitObject> unit = UnitObject;
    FindPath::FindPathResult = false;
    if (!unit || unit->IsDestroyed || !unit->Transform()) return;
    luaPathEndListener();
    unitPathEndListener(unit);
    if (!UnitObject || unit->IsDestroyed || !unit->Transform()) return;
    const Ref<SceneTransform> body = Transform();
    if (unit->IsCopy && unit->IsNpc) {
        if (unit->ModelObject) {
            unit->ShowModel(false);
            // The copy faded out as it walked; its materials are put back as they were.
            for (const Ref<SkinnedMeshRenderer>& skin :
                 unit->ModelObject->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
                for (const Shared<Material>& material : skin->OwnMaterials()) {
                    if (material->HasProperty("_Alpha")) material->SetFloat("_Alpha", 1);
                    if (unit->shader) material->SetShader(unit->shader);
                }
            }
        }
        unit->DestroyObject();
        return;
    }
    SendStopOfRole(unit, body);
}

void MoveComponent::FindingPathInterruptedListener(Vector3) {
    if (UnitObject) SendStop(Transform());
}

void MoveComponent::FindingPathNextPointListener(Vector3 pos) { luaPathNextListener(pos); }

}  // namespace kage
