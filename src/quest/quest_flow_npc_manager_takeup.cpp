/*
 * Makes the escorts of a quest step, keeps the records of them and ties the player's follow to
 * them. CheckCreateFlowNpc takes each escort of a step and either caches it for another scene,
 * takes over a unit already walking for an earlier step, or spawns a new one at StartSpot. Live
 * escorts stand in mQuestFlowNpcList and absent ones in mQuestFlowOtherSceneDic, keyed by scene.
 * SetFollow and ClearFollow write the follow in two places, the role's fields and mFlowData, which
 * must change together. An escort has to be in the list before its stories play or its arrival can
 * be counted, as both look it up there.
 */
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "config/world/story_data.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"
#include "quest/quest_flow_npc_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/game_scene_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/player_behaviour_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Handler = void (QuestFlowNpcManager::*)(const Any&);

struct EventBinding {
    uint16_t event;
    Handler handler;
};

// OnCreated and Destroy both walk this table, so a listener added here is also removed.
constexpr EventBinding kListeners[] = {
    {ClientEventDefine::QuestCheckFlowNpcCreate, &QuestFlowNpcManager::EventCheckFlowNpcCreate},
    {ClientEventDefine::SwitchScene, &QuestFlowNpcManager::SwitchScene},
    {ClientEventDefine::BreakAutoPath, &QuestFlowNpcManager::RoleEndFindPath},
    {ClientEventDefine::Reconnect, &QuestFlowNpcManager::OnReconnect},
};

constexpr float kGroundProbe = 0.5f;
// Metres between a spot and the end of a path to it for the path to count as reaching it.
constexpr float kSpotSlack = 0.5f;

int CurrentScene() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? scenes->SceneId : 0;
}

bool Usable(const Ref<IUnitObject>& unit) { return unit && !unit->IsDestroyed; }

void Raise(uint16_t event, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event, argument);
}

// The event carries subTaskSuperID, not the criterion's own ID; a criterion without quest state
// raises nothing.
void RaiseQuestRun(int64_t criteriaID) {
    if (const Shared<SubQuestDataItem> state = QuestData::GetOneCriteriaByID(criteriaID))
        Raise(ClientEventDefine::ExcuteTaskEffect, state->subTaskSuperID);
}

// A born point is moved off a body at most this many times, for bodies that stand close together.
constexpr int kBornMoves = 4;
// Vectors this short are not normalised: dividing by their length would give a meaningless
// direction or a division by zero.
constexpr float kNoDirection = 1e-3f;

// Where the units of the scene stand, the escorts' own bodies but not the escorts.
List<Vector3> Bodies() {
    List<Vector3> bodies;
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) {
        for (const auto& [id, unit] : units->UnitObjects()) {
            if (Usable(unit) && unit->ScriptText() != QuestFlowNpcManager::QuestFlowNpc) bodies.Add(unit->Position());
        }
    }
    // The player may already be among the scene's units; the check on his position keeps him from
    // being listed twice.
    if (const Ref<RoleObject> role = LocalPlayer(); Usable(role) && !bodies.Contains(role->Position()))
        bodies.Add(role->Position());
    return bodies;
}

}  // namespace

// Pushes the born point straight away from the nearest body that is closer than kEscortBodyRoom,
// then looks again, since the new point may be close to another body. With a body room of 1 and a
// side room of 1.5, a point at (0.5, 0) beside a body at (0, 0) moves to (1.5, 0). The height is
// kept, and after kBornMoves moves the point is returned even if a body is still near.
Vector3 EscortBornSpot(Vector3 born, std::span<const Vector3> bodies) {
    for (int move = 0; move < kBornMoves; ++move) {
        const Vector3* nearest = nullptr;
        // Starting from the limit rather than from infinity means that bodies at or beyond it are
        // never picked.
        float best = kEscortBodyRoom;
        for (const Vector3& body : bodies) {
            const float gap = Vector2::Distance({born.x, born.z}, {body.x, body.z});
            if (gap < best) {
                best = gap;
                nearest = &body;
            }
        }
        if (!nearest) break;
        Vector2 away{born.x - nearest->x, born.z - nearest->z};
        // A point right on top of a body has no direction away from it, so it is moved along the x
        // axis.
        away = best > kNoDirection ? away * (1 / best) : Vector2{1, 0};
        born = {nearest->x + away.x * kEscortSideRoom, born.y, nearest->z + away.y * kEscortSideRoom};
    }
    return born;
}

// Gives the two spots at kEscortSideRoom to the player's right and left, as the lens sees him, the
// preferred one first. The list is empty when her born point is farther than reach from him, or
// when the lens is straight above him and gives no direction. Vector2's y holds the world's z
// here: a look along +z is (0, 1), which makes right (1, 0), the +x side. For a player at the
// origin, a home at (5, 20) gives toward 5, and the right-hand spot leads unless kEscortSideRoom
// is above 5.
List<Vector3> EscortSpotsBeside(Vector3 born, Vector3 home, Vector3 player, Vector3 lens, float reach) {
    List<Vector3> spots;
    const Vector2 at{player.x, player.z};
    if (Vector2::Distance({born.x, born.z}, at) > reach) return spots;
    Vector2 look = at - Vector2{lens.x, lens.z};
    const float length = look.Magnitude();
    if (length <= kNoDirection) return spots;
    look = look * (1 / length);
    const Vector2 right{look.y, -look.x};
    // Her home's side first, so that her first steps lead away from him and not across him; for a home that lies along
    // the look, her born point's.
    float toward = Vector2::Dot(Vector2{home.x, home.z} - at, right);
    if (std::abs(toward) < kEscortSideRoom) toward = Vector2::Dot(Vector2{born.x, born.z} - at, right);
    const float side = toward >= 0 ? 1.f : -1.f;
    for (const float way : {side, -side}) {
        const Vector2 to = at + right * (way * kEscortSideRoom);
        spots.Add({to.x, born.y, to.y});
    }
    return spots;
}

// Prefers a spot beside the player and falls back to the born point, moved off nearby bodies, when
// neither side will do or there is no player or camera. The spots beside him must be reachable on
// foot from where he stands; the fallback has no such test and is only set to ground height.
Vector3 QuestFlowNpcManager::StartSpot(Vector3 born, Vector3 home) const {
    const List<Vector3> bodies = Bodies();
    const Ref<RoleObject> role = LocalPlayer();
    const Ref<Camera> lens = GameCamera();
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    if (Usable(role) && lens) {
        const Vector3 from = role->Position();
        for (Vector3 spot : EscortSpotsBeside(born, home, from, lens->Transform()->Position(), kEscortSightReach)) {
            // The player's own body is left out of the test, since the spots are laid out around
            // him at a fixed distance. He is recognised by position, so from has to be the same
            // position that Bodies() recorded.
            if (std::any_of(bodies.begin(), bodies.end(), [&](const Vector3& body) {
                    return body != from && Vector2::Distance({spot.x, spot.z}, {body.x, body.z}) < kEscortBodyRoom;
                }))
                continue;
            if (nav) {
                // Beside him on ground that a walk from him reaches: not in a wall, nor over the water.
                spot.y = nav->GetGroundHeight(spot, kGroundProbe);
                // A path can end short of its goal, so a path with corners is not enough: its last
                // corner must lie within kSpotSlack of the spot on the ground plane.
                const List<Vector3> corners = nav->CalculatePath(from, spot, true);
                if (corners.IsEmpty() ||
                    Vector2::Distance({corners.Last().x, corners.Last().z}, {spot.x, spot.z}) > kSpotSlack)
                    continue;
            }
            return spot;
        }
    }
    Vector3 point = EscortBornSpot(born, std::span<const Vector3>(bodies.begin(), bodies.end()));
    if (nav) point.y = nav->GetGroundHeight(point, kGroundProbe);
    return point;
}

namespace {

// Where a new escort is made, against where her player stands and the lens looks from: the player's distance from her
// born point and the side of his look that it lies on, and hers from him.
void LogEscortStart(int64_t npc, Vector3 born, Vector3 made) {
    const Ref<RoleObject> role = LocalPlayer();
    const Ref<Camera> lens = GameCamera();
    if (!Usable(role) || !lens) return;
    const Vector3 at = role->Position(), eye = lens->Transform()->Position();
    Vector2 look = Vector2{at.x, at.z} - Vector2{eye.x, eye.z};
    if (const float length = look.Magnitude(); length > kNoDirection) look = look * (1 / length);
    const Vector2 right{look.y, -look.x};
    // Split along right and look, a negative first figure puts the born point to his left and a
    // negative second one behind him. With the lens straight above him, look stays close to zero
    // and so do both figures.
    const Vector2 toBorn = Vector2{born.x, born.z} - Vector2{at.x, at.z};
    Log::Info(
        "escort {} is made at ({:.2f}, {:.2f}), {:.2f} m from the player at ({:.2f}, {:.2f}), who stands {:.2f} m "
        "from her born point ({:.2f} m to his right, {:.2f} m ahead as the lens at ({:.2f}, {:.2f}) looks)",
        npc, made.x, made.z, Vector2::Distance({made.x, made.z}, {at.x, at.z}), at.x, at.z, toBorn.Magnitude(),
        Vector2::Dot(toBorn, right), Vector2::Dot(toBorn, look), eye.x, eye.z);
}

}  // namespace

void QuestFlowNpcManager::OnCreated() {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (events) {
        for (const EventBinding& listener : kListeners)
            events->AddEventListener(listener.event, {this, listener.handler});
    }
    // The effect is loaded ahead of the first escort because SpawnFlowNpc attaches it only at a
    // unit's making: one made before the load is over gets no guide effect there.
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(ResourcesDefine::GetGuideNpcEffect(), {this, &QuestFlowNpcManager::GuideNpcEffectLoadOver},
                             {}, IResExtend::Prefab, true, false);
    }
}

void QuestFlowNpcManager::OnDestroyed() { Destroy(); }

// Takes off the listeners and nothing else; live escorts, cached ones and the follow stay as they
// are.
void QuestFlowNpcManager::Destroy() {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events) return;
    for (const EventBinding& listener : kListeners)
        events->RemoveEventListener(listener.event, {this, listener.handler});
}

void QuestFlowNpcManager::GuideNpcEffectLoadOver(const Any& asset, const Any&) {
    // An asset of another type, or none, leaves the effect null, and escorts are then made without
    // it.
    mGuideNpcEffectObj = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
}

// Makes the unit but does not list it: the caller must pass it to AddFlowNpcUnit, or
// FlowNpcIsReach will not find it by its Ident and will ignore its arrival. Returns null when the
// unit cannot be made.
Ref<IUnitObject> QuestFlowNpcManager::SpawnFlowNpc(int64_t npcID, int index, Vector3 point) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    if (!units) return nullptr;
    // The index keeps escorts of one step apart when they are made on the same clock value: at
    // 1000, indexes 0 and 1 give serials 1000 and 1001.
    const auto serial = static_cast<uint32_t>(static_cast<int32_t>(clock ? clock->UTCTimeForSerials() : 0) + index);
    const Ref<IUnitObject> unit =
        units->CreateLocalNpcUnit(serial, npcID, std::string(QuestFlowNpc), point.x, point.y, point.z);
    if (!Usable(unit)) return nullptr;
    if (mGuideNpcEffectObj && unit->Transform()) {
        unit->guideEffect = SceneObject::Instantiate(mGuideNpcEffectObj, unit->Transform());
        if (unit->guideEffect) unit->guideEffect->SetActive(true);
    }
    // Attached once, at the unit's making: a take-over reuses the unit and its call.
    if (unit->MoveComponent) unit->MoveComponent->unitPathEndListener.Add({this, &QuestFlowNpcManager::FlowNpcIsReach});
    return unit;
}

void QuestFlowNpcManager::EventCheckFlowNpcCreate(const Any& criteriaID) {
    if (criteriaID.IsInteger()) CheckCreateFlowNpc(criteriaID.As<int64_t>());
}

// Sets up a step in three stages: place each escort, play the start stories, then have the player
// follow the first escort that stands in this scene.
void QuestFlowNpcManager::CheckCreateFlowNpc(int64_t criteriaID) {
    const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(criteriaID);
    if (!criteria) return;
    const List<int64_t> npcs = criteria->FlowNpc();
    const List<QuestFlowScenePos> born = criteria->FlowNpcBornPos();
    const List<QuestFlowScenePos> targets = criteria->FlowNpcTargetPos();
    // The three lists are read by the same index, so entry i of each describes one escort. If
    // their lengths differ, nothing is created.
    if (npcs.Count() != born.Count() || npcs.Count() != targets.Count()) return;

    const int scene = CurrentScene();
    // A story without a row is left out because it would never play: its false would stay in the
    // map and keep SetStoryFinish from ever seeing the stories as finished.
    Map<int, bool> stories;
    for (const int story : criteria->StartStoryID()) {
        if (StoryData::GetStoryItem(story)) stories.Set(story, false);
    }
    Ref<IUnitObject> first;
    for (int i = 0; i < npcs.Count(); ++i) {
        const int64_t npc = npcs[i];
        const QuestFlowScenePos& from = born[i];
        const Vector3 target = targets[i].pos;
        // An escort born elsewhere gets no unit yet. CheckSceneFlowNpcAdd spawns it from the cache
        // when its scene is set up.
        if (!GameTools::IsSameScene(from.SceneID, scene)) {
            AddFlowNpcCache(from.SceneID, npc, from.pos, target, criteriaID, false);
            continue;
        }
        // Looked up by NPC alone, so a unit that still walks for an earlier step is found as well.
        // The server is told of the change before CriteriaID is overwritten, as the message needs
        // the old step and the new one.
        const Shared<QuestFlowCacheNpc> taken = FindFlowCacheNpc(npc);
        Ref<IUnitObject> unit;
        if (taken && Usable(taken->FlowNpcObject)) {
            // One entry for each unit: the take-over updates it in place, story map included.
            GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_QUEST_FLOW, int{FLOW_SUB_CLIENT_MODIFY_CRITERIA},
                                    taken->CriteriaID, npc, criteriaID);
            unit = taken->FlowNpcObject;
            taken->CriteriaID = criteriaID;
            taken->TargetPos = target;
            taken->SceneID = scene;
            taken->storyFinish = stories;
            // The unit may have reached the home of its earlier step; left true, the flag would
            // count it as home for this one before it has walked there.
            unit->FlowIsReach = false;
        } else {
            const Vector3 point = StartSpot(from.pos, target);
            unit = SpawnFlowNpc(npc, i, point);
            LogEscortStart(npc, from.pos, point);
        }
        if (!Usable(unit)) return;
        if (!first) first = unit;
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance(); units && unit->DataObject)
            units->CheckNpcDontQuitHide(unit->DataObject->QueryPropString("Resource"));
        // After a take-over the entry already holds this unit, and adding it again would list one
        // escort twice.
        if (!taken || taken->FlowNpcObject != unit) AddFlowNpcUnit(scene, unit, stories, target, criteriaID);
    }
    // Played after the loop, because PlayStoryBubble finds its speaker and marks the step's
    // escorts through the list.
    for (const int story : criteria->StartStoryID())
        PlayStoryBubble(story, FlowNpcInStory_Start, criteriaID, true, story);

    const Ref<RoleObject> role = LocalPlayer();
    // With every escort cached for another scene, first is null and no follow begins.
    if (!first || !role || !role->MoveComponent) return;
    SetFollow(first, criteria->SceneID, first->Position(), criteriaID, false);
    UpdateRoleFlow();
}

// Writes the role's follow fields before setting NPC_FOLLOW, so that the behaviour starts with its
// target in place. unit is null when the escort is in another scene; scene and position then say
// where she is. activityFirst sets the behaviour before the quest run event and mFlowData instead
// of after them: CheckRoleFlow asks for that when it resumes a follow, CheckCreateFlowNpc does
// not.
void QuestFlowNpcManager::SetFollow(Ref<IUnitObject> unit, int scene, Vector3 position, int64_t criteriaID,
                                    bool activityFirst) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    role->mIsFlowQuestNpc = true;
    role->mFlowQuestNpcScene = scene;
    role->mFlowQuestNpc = unit;
    role->mFlowQuestNpcPos = position;
    const auto follow = [] {
        if (const Shared<PlayerBehaviourManager> behaviour = PlayerBehaviourManager::Instance())
            behaviour->SetAction(ActionBehaviour::NPC_FOLLOW);
    };
    if (activityFirst) follow();
    RaiseQuestRun(criteriaID);
    mFlowData = {true, criteriaID};
    if (!activityFirst) follow();
}

// Ends the follow without touching the quest run's effect, which EndFollow closes as well. The log
// line comes first because it prints the criterion that the next line resets. mFlowData is cleared
// even when there is no player.
void QuestFlowNpcManager::ClearFollow(std::string_view why) {
    const Ref<RoleObject> role = LocalPlayer();
    if (role && role->mIsFlowQuestNpc) Log::Info("escort follow of step {} ends: {}", mFlowData.criteriaID, why);
    mFlowData = {false, 0};
    if (!role) return;
    role->mIsFlowQuestNpc = false;
    role->mFlowQuestNpcScene = 0;
    role->mFlowQuestNpcPos = {};
    role->mFlowQuestNpc = nullptr;
}

void QuestFlowNpcManager::EndFollow(std::string_view why) {
    ClearFollow(why);
    Raise(ClientEventDefine::CloseExcuteTaskEffect);
}

// Resumes the follow of a step after a scene change or a reconnect. Its callers run
// CheckSceneFlowNpcAdd first, so that an escort cached for this scene is a live unit again by the
// time it is looked for here. False means that the step or its escort was not found and the follow
// was left as it was.
bool QuestFlowNpcManager::CheckRoleFlow(int64_t criteriaID) {
    const Ref<RoleObject> role = LocalPlayer();
    const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(criteriaID);
    if (!role || !criteria) return false;
    Ref<IUnitObject> unit;
    Vector3 position;
    if (GameTools::IsSameScene(criteria->SceneID, CurrentScene())) {
        for (int i = mQuestFlowNpcList.Count() - 1; i >= 0 && !unit; --i) {
            const Shared<QuestFlowCacheNpc>& entry = mQuestFlowNpcList[i];
            if (Usable(entry->FlowNpcObject) && entry->CriteriaID == criteriaID) unit = entry->FlowNpcObject;
        }
        if (!unit) return false;
        position = unit->Position();
    } else {
        // The step plays in another scene, so the player is sent to the escort's cached position,
        // with no unit to follow.
        const Shared<List<Shared<QuestFlowCachePos>>> cached = mQuestFlowOtherSceneDic.Get(criteria->SceneID);
        if (!cached) return false;
        Shared<QuestFlowCachePos> found;
        for (const Shared<QuestFlowCachePos>& entry : *cached) {
            if (entry->CriteriaID == criteriaID) {
                found = entry;
                break;
            }
        }
        if (!found) return false;
        position = found->Pos;
    }
    // Without a mover nothing is set, yet the escort was found, so the answer is still true.
    if (!role->MoveComponent) return true;
    SetFollow(unit, criteria->SceneID, position, criteriaID, true);
    return true;
}

void QuestFlowNpcManager::RoleEndFindPath(const Any& why) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    // The break's raiser names its cause; a raiser that names none is the player's own stick, key or button. A break
    // that the client names, an air wall that the route brushes, ends the escort's follow, but a quest step's walk
    // goes on through it to its end (the path walk script), and so does the run of its quest, whose frame the tracker
    // keeps.
    const std::optional<std::string> cause = why.TryAs<std::string>();
    // A break by the player's own input passes even with no follow on, so EndFollow then closes
    // the quest run of an ordinary walk too.
    if (cause && !role->mIsFlowQuestNpc) return;
    EndFollow("the walk is broken off by " + cause.value_or("the player's own input"));
}

void QuestFlowNpcManager::AddFlowNpcUnit(int sceneId, Ref<IUnitObject> unit, Map<int, bool> storyFinish, Vector3 target,
                                         int64_t criteriaID) {
    const auto entry = MakeShared<QuestFlowCacheNpc>();
    entry->SceneID = sceneId;
    entry->FlowNpcObject = unit;
    entry->storyFinish = std::move(storyFinish);
    entry->TargetPos = target;
    entry->CriteriaID = criteriaID;
    // Kept apart from the unit because TimerDestroyNpc reports the ID after RemoveFlowNpcUnit has
    // destroyed it.
    entry->NpcID = unit ? unit->ConfigId() : 0;
    mQuestFlowNpcList.Add(entry);
}

// Returns true once for an entry, when it is really taken off the list. TimerDestroyNpc relies on
// that to report an end a single time, and CheckSceneFlowNpcClear to cache an escort a single
// time. The server is not told here; that is up to the caller.
bool QuestFlowNpcManager::RemoveFlowNpcUnit(Shared<QuestFlowCacheNpc> entry) {
    if (!entry || !mQuestFlowNpcList.Remove(entry)) return false;
    const Ref<IUnitObject> unit = entry->FlowNpcObject;
    if (!unit) return true;
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->RemoveAUnitByIdent(unit->Ident);
    unit->DestroyObject();
    return true;
}

// Does not look for duplicates: RecoverNpcDataFromServer asks HasEscort before it adds a row.
void QuestFlowNpcManager::AddFlowNpcCache(int sceneId, int64_t npcID, Vector3 pos, Vector3 target, int64_t criteriaID,
                                          bool isReach) {
    Shared<List<Shared<QuestFlowCachePos>>> list = mQuestFlowOtherSceneDic.Get(sceneId);
    if (!list) {
        list = MakeShared<List<Shared<QuestFlowCachePos>>>();
        mQuestFlowOtherSceneDic.Set(sceneId, list);
    }
    const auto entry = MakeShared<QuestFlowCachePos>();
    *entry = {npcID, pos, target, criteriaID, isReach};
    list->Add(entry);
}

void QuestFlowNpcManager::RemoveFlowNpcCache(int sceneId, Shared<QuestFlowCachePos> entry) {
    if (const Shared<List<Shared<QuestFlowCachePos>>> list = mQuestFlowOtherSceneDic.Get(sceneId)) list->Remove(entry);
}

// Also clears out entries whose unit is gone, as far as it gets before a match. It runs from the
// end so that a removal does not shift the entries still to be visited, which also means that the
// newest entry of an NPC wins.
Shared<QuestFlowCacheNpc> QuestFlowNpcManager::FindFlowCacheNpc(int64_t npcID) {
    for (int i = mQuestFlowNpcList.Count() - 1; i >= 0; --i) {
        if (i >= mQuestFlowNpcList.Count()) continue;
        const Shared<QuestFlowCacheNpc> entry = mQuestFlowNpcList[i];
        if (!Usable(entry->FlowNpcObject)) {
            RemoveFlowNpcUnit(entry);
            continue;
        }
        if (entry->FlowNpcObject->ConfigId() == npcID) return entry;
    }
    return nullptr;
}

// Unlike FindFlowCacheNpc it changes nothing and searches from the oldest entry.
Ref<IUnitObject> QuestFlowNpcManager::FindFlowNpcObject(int64_t npcID) const {
    for (const Shared<QuestFlowCacheNpc>& entry : mQuestFlowNpcList) {
        if (Usable(entry->FlowNpcObject) && entry->FlowNpcObject->ConfigId() == npcID) return entry->FlowNpcObject;
    }
    return nullptr;
}

// Ident belongs to one unit, so two escorts made from the same NPC are told apart, which a search
// by NPC ID cannot do.
Shared<QuestFlowCacheNpc> QuestFlowNpcManager::FindFlowCacheNpcByIdent(ObjID id) const {
    for (const Shared<QuestFlowCacheNpc>& entry : mQuestFlowNpcList) {
        if (Usable(entry->FlowNpcObject) && entry->FlowNpcObject->Ident == id) return entry;
    }
    return nullptr;
}

// Counts live and cached escorts alike, so a server row for one that waits in another scene is not
// added again. An entry whose unit is destroyed does not count.
bool QuestFlowNpcManager::HasEscort(int64_t criteriaID, int64_t npcID) const {
    for (const Shared<QuestFlowCacheNpc>& entry : mQuestFlowNpcList) {
        if (Usable(entry->FlowNpcObject) && entry->CriteriaID == criteriaID && entry->NpcID == npcID) return true;
    }
    for (const Shared<List<Shared<QuestFlowCachePos>>>& list : mQuestFlowOtherSceneDic.Values()) {
        for (const Shared<QuestFlowCachePos>& entry : *list) {
            if (entry->CriteriaID == criteriaID && entry->NpcID == npcID) return true;
        }
    }
    return false;
}

}  // namespace kage
