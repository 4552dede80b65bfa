// The one registry of the units of the current scene. It turns the server's objects into units as the object model
// announces them, throttles the making of ordinary NPCs and other players, hands each unit the events that concern it,
// ticks them, and finds them for the rest of the client.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "engine/core/manager.h"
#include "engine/core/routine.h"
#include "net/session/sync_records.h"
#include "net/transport/obj_id.h"

namespace kage {

struct FunctionNpcItem;

class GameReceiver;
class GameSceneObj;
class IUnitObject;
class MeshRenderer;
class RoleObject;
class SceneObject;
class SceneTransform;
class VarList;

// Told of every unit added (true) or about to be removed (false).
using AddOrRemoveObj = Delegate<void(Ref<IUnitObject>, bool)>;

// The mini map's kinds of unit.
enum class SyncObjectType : int {
    Role = 0,
    FriendPlayer = 1,
    EnemyPlayer = 2,
    Boss = 3,
    EliteNpc = 4,
    Normal = 5,
    Key = 6
};

class UnitObjectManager : public Manager<UnitObjectManager>, public IUnitObjectManager {
public:
    using Interface = IUnitObjectManager;
    NO_SCRIPT bool HasPlayer() const override { return static_cast<bool>(mRoleObject); }
    NO_SCRIPT Shared<GameSceneObj> PlayerData() const override;
    NO_SCRIPT int PlayerLevel() const override;
    NO_SCRIPT int64_t PlayerRGuid() const override;
    NO_SCRIPT std::string PlayerName() const override;
    NO_SCRIPT std::string PlayerIdent() const override;
    NO_SCRIPT std::string IdentOf(Ref<RoleObject> player) const override;
    NO_SCRIPT int64_t PlayerDataRGuid() const override;

    // The server's "Type" of an object; only players and NPCs get units.
    static constexpr int UnitObjectType_Scene = 1;
    static constexpr int UnitObjectType_Player = 2;
    static constexpr int UnitObjectType_Npc = 4;
    static constexpr int UnitObjectType_Item = 8;
    static constexpr int UnitObjectType_Helper = 16;
    static constexpr int UnitObjectType_Weakbox = 32;
    // One queued object is made on every such frame, at most.
    static constexpr int kCreateEveryFrames = 5;
    // The mini map hears of the units on every such frame.
    static constexpr int kSyncEveryFrames = 50;

    // Set and read by scripts.
    static inline bool isMissionFinish = false;

    // ---- The registry (creation, events, tick, clearing)

    // The local player's unit, also registered under its own id.
    Ref<RoleObject> mRoleObject;

    void RegisterCallback(Shared<GameReceiver> receiver) override;
    void UnregisterCallback(Shared<GameReceiver> receiver) override;

    void OnUpdate();
    void OnFixedUpdate();

    // Makes and registers the unit of a server object now.
    void AddObj(ObjID id);
    // Removes and destroys the unit of a server object.
    void RemoveObj(ObjID id);

    // The entry under the id, or none; the unit in it may be destroyed already.
    Ref<IUnitObject> FindUnitObject(ObjID id) const;
    Ref<IUnitObject> FindUnitObjectByIdent(ObjID id) const { return FindUnitObject(id); }
    // Every registered unit by object id, in the order of arrival.
    PROPERTY const Map<ObjID, Ref<IUnitObject>>& UnitObjects() const { return UnitObjectDic; }
    // The server objects waiting in the creation queue, oldest first.
    PROPERTY const List<ObjID>& QueuedObjects() const { return mAddObjList; }

    // The same listener added twice is called twice.
    void AddAddOrRemoveObjCall(AddOrRemoveObj listener);
    void RemoveAddOrRemoveObjCall(const AddOrRemoveObj& listener);
    // False the first time for an id, true after, until the next ClearAllUnit.
    bool GetBornedUnitObject(ObjID id);

    // ---- Client-local units (unit_object_manager_local_npcs.cpp)

    // Makes, registers and returns an NPC that exists on this client alone, with the id (1, n) of the first serial
    // n from `startSerial` on that no registered unit has; none without the table rows its script needs. No add
    // listener hears of it and the server is told nothing.
    Ref<IUnitObject> CreateLocalNpcUnit(uint32_t startSerial, int64_t configId, std::string script, float x, float y,
                                        float z);
    // Destroys and unregisters a registered unit; false, touching nothing, for one that is not registered.
    bool DestroyNpcUnit(Ref<IUnitObject> unit);
    // Unregisters the id without destroying its unit, which its owner destroys.
    void RemoveAUnitByIdent(ObjID id);

    // Destroys every unit and forgets the scene.
    void ClearAllUnit() override;
    void Clear();
    // Quits the application after three frames.
    void Quit();

    void ClearCanEnterChapter() { mQuestCanEnterChapter.Clear(); }
    void AddCanEnterChapter(int64_t sceneId) { mQuestCanEnterChapter.AddUnique(sceneId); }
    // The chapter ids that the current quests open for entry.
    PROPERTY const List<int64_t>& QuestCanEnterChapter() const { return mQuestCanEnterChapter; }

    // ---- Friend or foe (unit_object_manager_sides.cpp, rules in sides_rules.h); none of these logs or changes a unit

    // Whether the target is on the sender's side; false when either is missing.
    static bool IsTeam(Ref<IUnitObject> sender, Ref<IUnitObject> target);
    // Whether the sender may attack the target under the PK rules.
    static bool CheckCanAttack(Ref<IUnitObject> sender, Ref<IUnitObject> target);
    // Whether the target's fight-back record lists the role, which may then attack it whatever the PK rules say.
    static bool IsFightBack(Shared<GameSceneObj> roleObj, Shared<GameSceneObj> targetObj);
    // Whether team, or guild, protection forbids the attack.
    static bool IsTeamProtect(Ref<IUnitObject> roleObj, Ref<IUnitObject> targetObj);
    static bool IsGuildProtect(Ref<IUnitObject> roleObj, Ref<IUnitObject> targetObj);
    // Whether the other player's guild is hostile here; with `isActive` clear, only in the convoy-lord war.
    static bool CheckIsEnemyGuild(Ref<IUnitObject> sender, Ref<IUnitObject> target, bool isActive);
    static bool CheckIsToKillGuild(Ref<IUnitObject> sender, Ref<IUnitObject> target);
    // Reads the scenes of the convoy-lord guild war from the game data while the list is empty.
    void GetFightSceneData();
    // Whether the scene is one of those.
    bool CurSceneStatus(int sceneId);
    // Whether a convoy NPC of a hostile guild is one of the two.
    static bool CheckEnemyConvoyLord(Ref<IUnitObject> sender, Ref<IUnitObject> target);
    // 1 when a convoy-lord NPC between the local player and the other is an enemy, 2 when it is left alone, else 0.
    static int CheckConvoyLordEnemyNpc(Ref<IUnitObject> sender, Ref<IUnitObject> target);
    static int CheckConvoyLock(Ref<IUnitObject> unitObj, Ref<IUnitObject> roleObj);
    // Whether another player among the two rides a carrier; the local player's own carrier does not count.
    static bool CheckRoleIsCarrier(Ref<IUnitObject> sender, Ref<IUnitObject> target);
    // Whether an exclusive NPC may be attacked by the local player's unit; false without one.
    static bool ExclusiveCanBeAttack(Ref<IUnitObject> player, Ref<IUnitObject> target);
    static bool CheckNorthArea(Ref<IUnitObject> sender, Ref<IUnitObject> target);
    // Holds the local player's input a moment when a hit has left it without hit points. `hurt` is not read.
    static void CheckRoleHpDead(Ref<IUnitObject> unit, int hurt);

    // ---- Area queries (unit_object_manager_queries.cpp)
    // What one query keeps: its shape and the filters of its own.
    struct NO_SCRIPT Query;
    // Each walks every unit once and keeps the enemies of `unitObj` inside the shape, in the registry's order. The
    // forms that return a list refill the registry's one list `temp`, which the next query overwrites; the forms that
    // take `into` clear and fill the caller's own list and touch `temp` not at all. `forward` is used unnormalised.

    const List<Ref<IUnitObject>>& GetEnemysInSector(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward,
                                                    float radius, float degree);
    // `includeBornAction` set leaves out NPCs still in their birth action.
    const List<Ref<IUnitObject>>& GetEnemysInCircle(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward,
                                                    float radius, float fDis, bool includeBornAction);
    const List<Ref<IUnitObject>>& GetEnemysInCircleContrainsEventNpc(Ref<IUnitObject> unitObj, Vector3 pos,
                                                                     Vector3 forward, float radius, float fDis);
    const List<Ref<IUnitObject>>& GetEnemysInRing(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius1,
                                                  float radius2, float fDis);
    const List<Ref<IUnitObject>>& GetEnemysInBall(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius,
                                                  float fDis);
    // The rectangle starts at the unit, across its right direction.
    const List<Ref<IUnitObject>>& GetEnemysInRect(Ref<IUnitObject> unitObj, Vector3 forward, float width, float height);
    const List<Ref<IUnitObject>>& GetEnemysInRectContrainsEventNpc(Ref<IUnitObject> unitObj, Ref<SceneTransform> t,
                                                                   Vector3 forward, float width, float height);
    // The NPCs of the local player's quest kill targets, grouped by kill-list entry.
    const List<Ref<IUnitObject>>& GetTaskEnemysInCircle(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward,
                                                        float radius, float fDis);
    NO_SCRIPT void GetEnemysInSector(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius, float degree,
                                     List<Ref<IUnitObject>>& into);
    NO_SCRIPT void GetEnemysInCircle(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius, float fDis,
                                     bool includeBornAction, List<Ref<IUnitObject>>& into);
    NO_SCRIPT void GetEnemysInCircleContrainsEventNpc(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward,
                                                      float radius, float fDis, List<Ref<IUnitObject>>& into);
    NO_SCRIPT void GetEnemysInRing(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius1, float radius2,
                                   float fDis, List<Ref<IUnitObject>>& into);
    NO_SCRIPT void GetEnemysInBall(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius, float fDis,
                                   List<Ref<IUnitObject>>& into);
    NO_SCRIPT void GetEnemysInRect(Ref<IUnitObject> unitObj, Vector3 forward, float width, float height,
                                   List<Ref<IUnitObject>>& into);
    NO_SCRIPT void GetEnemysInRectContrainsEventNpc(Ref<IUnitObject> unitObj, Ref<SceneTransform> t, Vector3 forward,
                                                    float width, float height, List<Ref<IUnitObject>>& into);
    NO_SCRIPT void GetTaskEnemysInCircle(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius,
                                         float fDis, List<Ref<IUnitObject>>& into);
    // The nearest foe strictly closer than `distance`, of any kind; the first met of two as near.
    Ref<IUnitObject> GetEnemysNearestRoleByDistance(Ref<IUnitObject> unitObj, float distance);
    // Whether an NPC config id is a kill target of the local player's quests in progress.
    bool IsTaskEnemy(int64_t configId);
    // The rectangle rule across the transform's right and along its forward direction; height does not count.
    static bool InRect(Ref<SceneTransform> regionTrans, Vector3 targetPos, float width, float height);
    // The cone of the transform's forward direction.
    static bool InSector(Ref<SceneTransform> regionTrans, Ref<SceneTransform> targetTrans, float radius, float degree);
    // How many shape queries have walked the units, for benchmarks.
    NO_SCRIPT int64_t QueriesWalked() const { return mQueriesWalked; }

    // The object model's events; the first argument is the object id.
    void on_add_object(const VarList& args);
    void on_remove_object(const VarList& args);
    void on_before_remove_object(const VarList& /*args*/) {}
    void on_object_property(const VarList& /*args*/) {}
    void on_object_property_change(const VarList& args);
    void on_moving(const VarList& args);
    // Its first argument is a count of objects, each of which had its own moving event.
    void on_all_dest(const VarList& /*args*/) {}
    void on_location(const VarList& args);
    void on_link_to(const VarList& args);
    void on_un_link(const VarList& args);
    void on_add_more_object(const VarList& /*args*/) {}
    void on_remove_more_object(const VarList& /*args*/) {}

    // ---- Display caps and visibility

    PROPERTY bool GetShowPlayer() const { return mShowPlayer; }
    void SetShowPlayer(bool show);
    PROPERTY bool GetShowUnit() const { return mShowUnit; }
    void SetShowUnit(bool show);
    // Whether another player about to be made starts with the placeholder model.
    void CheckAddObjIsEmptyRes(Ref<IUnitObject> unit);
    // Gives the first ScreenPlayer players in the registry's order their real models, and the rest the placeholder;
    // players close to the local player always keep theirs.
    void FreshUnitEmptyRes() override;
    // Partner NPCs of other players.
    int GetOtherPartnerCount() const;
    void ChangeCharacterOutline(const Any& argument);
    void SetMarryParade(ObjID id) { MarryParadePlayerId = id; }
    ObjID GetMarryParade() const { return MarryParadePlayerId; }
    void BossCameraShowPlayerAndRole(bool /*show*/) {}
    // The broken model of a destroyed event NPC has loaded; `obj` holds its x, y, z and the seconds it stands.
    void LoadModelComplete(const Any& o, const Any& obj);
    // The remains fade over their last half second; `count` is the seconds left.
    void SetNpcModelAlpha(float count, const List<Any>& args);

    // ---- Finders and the local player's shortcuts

    Ref<IUnitObject> FindUnitObjectByConfigId(int64_t configId) const;
    // None, not an empty list, when no unit has the config id.
    Shared<List<Ref<IUnitObject>>> FindUnitObjectsByConfigId(int64_t configId) const;
    Ref<IUnitObject> FindNearestUnitObject() const;
    Ref<IUnitObject> FindNearestUnitObjectByConfigId(int64_t configId) const;
    // The registry's own list, refilled by every call.
    Shared<List<Ref<IUnitObject>>> FindMarrySpeakUnitObject();
    Ref<IUnitObject> FindBossUnit() const;
    Shared<List<Ref<IUnitObject>>> FindKillBossUnit() const;
    bool FindUnitObjectPositionByRGuid(int64_t rguid, Vector3& position) const;
    Ref<IUnitObject> FindUnitObjectByRGuid(int64_t rguid) const;
    Ref<IUnitObject> FindUnitObjectByName(std::string_view name) const;
    bool CheckWatchHasNormalNpc() const;
    // A SyncObjectType.
    int GetUnitObjectType(Ref<IUnitObject> unit) const;
    static bool CheckIsSameGuild(Ref<IUnitObject> first, Ref<IUnitObject> second);
    // The plates of a former team go back to the player look.
    void RemoveTeamPlayerStatus(int64_t leaderId);
    // A dead world NPC shows its broken model and death effect.
    void SetRemoveWorldNpc(Ref<IUnitObject> unit);
    // Sends the mini map the places of the units while the scene is a team competition.
    void GetUnitObjectInfomation();

    bool GetAutoFight() const;
    void SetAutoFight(bool autoFight);
    // Ends the local player's attack pose, so that a boss's death camera shows it standing.
    void PlayerAttack2Idle();
    bool GetGathering() const;
    void SetGathering(bool gathering);
    int GetClientGathering() const;
    void SetClientGathering(int gathering);
    PROPERTY int RoleMiniPositionX() const;
    PROPERTY int RoleMiniPositionZ() const;
    // Degrees.
    PROPERTY float RoleRY() const;
    PROPERTY float RolePX() const;
    PROPERTY float RolePZ() const;
    static bool GetisMissionFinish() { return isMissionFinish; }
    static void SetisMissionFinish(bool finished) { isMissionFinish = finished; }

    // ---- What other parts of the registry do

    void OnUnitObjectAction(const VarList& args);
    void OnUnitSkillSuccess(const VarList& args);
    void OnEffectCreate(const VarList& args);
    void OnStopSocialAction(const VarList& args);
    void OnCancelSkill(const VarList& args);
    void OnSyncIK(const VarList& args);
    void OnChangeResource(const VarList& args);
    void OnPlayerPlayAction(const VarList& args);
    // Message 410; nothing binds it at start-up.
    void OnUnitObjectSituDead(const VarList& args) override;
    // The death pose straight on the model's animator; for scripts.
    void OnForcePlayDieAction(ObjID id);
    // Re-colours every player's plate by the local player's world-war camp.
    void SetRoleWorldWarCampChange();
    // Speech bubbles of quest NPCs, shown with the quest text of the key; showing one hides every other.
    void ShowAndHideNpcBubble(int64_t configID, const std::string& bubble);
    void HideAllNpcBubble();
    void HideNpcBubbel(int64_t npcId);
    void HideAllSpeakAndEmoji();
    // Hides at once the hidden server NPCs that wear that model, so that a client-made NPC does not stand beside them.
    void CheckNpcDontQuitHide(const std::string& resource);
    // Shows the quest NPCs that the player's quests need and walks off those they no longer need
    // (unit_object_manager_quest_npcs.cpp).
    void ShowAndHideNpcByQuest();
    // The two timer steps of a walk-off; args holds the unit.
    void OnTimerNpcQuit(const List<Any>& args);
    void OnTimerNpcHide(const List<Any>& args);
    // A copy of an NPC that walks to `position` and fades out there; for scripts. None when the NPC's kind has none.
    Ref<IUnitObject> CopyANpcAndMoveHide(Ref<IUnitObject> unit, Vector3 position);
    // Raises AutoFight_Skill with -1 when `b` is set; for scripts.
    void WorldCutting(bool b);
    // The quest markers of every function and event NPC, and of one unit of any script.
    void UpdateTaskStatus();
    void UpdateOneNpcTaskStatus(Ref<IUnitObject> unit);
    // Every 20th frame: event 172 while the player stands by the entry NPC of an adventure group that a quest in
    // hand opens, and the world-team entry NPC made or removed by the player's "WorldTeamScene"
    // (unit_object_manager_scene_helpers.cpp).
    void AdventureGroupSceneEntry();
    void AdventureWorldSceneEntry();
    // Every other player's role plate redraws its guild-hostility mark.
    void SetGuildHostileHud();
    // Whether another player of a hostile guild is within `distance` of the unit.
    bool CheckGuildEnemyInAround(Ref<IUnitObject> unitObject, float distance);
    // Nearest to the local player; of two as near, the first met. None without the local player.
    Ref<IUnitObject> FindNearestAdventureGroupUnitObject();
    Ref<IUnitObject> Find15PVPNearestUnitObjectByident();
    // The world-team entry NPC, if it stands.
    Ref<IUnitObject> FindAdventureWorldUnitObject();
    void DestroyWorldNPC(const List<Any>& args);

    // ---- Interaction searches (unit_object_manager_search.cpp). Each keeps the nearest unit that passes its filter,
    // the first in the registry's order of two as near, and tells the interface through a client event.

    // The config id of the fire NPC that burns on event NPCs.
    static constexpr int64_t FireNpcConfig = 69901032;

    // Every 20th frame: what the local player may pick up, push, sit on or talk to, and the quest door.
    void CheckBigWorldEventNpc();
    // Every 10th frame in the battle scenes: the gather points and the free carriers.
    void Check15V15GatherNpc();
    // Every physics step in the bell battle: asks the server to pick up a bell in reach, on every step.
    void CheckLingDangNpc();
    void FindCarryUnitObject();
    void CheckKillLordDoor();
    void FindGatherNpcEvent();
    void FindQueltoBattleGather();
    void FindQueltoBattleCarrier();
    // Event 160 with the unit's id, or with the zero id when `flag` is false.
    void FindEventNpcEvent(bool flag, Ref<IUnitObject> unit);
    // The client event with the zero id.
    void SendNullEventDataEvent(int eventName);
    static bool CheckDistance(float dis, float springRange, float doubleRange);
    bool CheckCanTalkNpc(Ref<IUnitObject> unit);
    bool HandNpcCheck(Ref<IUnitObject> unit);
    bool EventNpcCheck(Ref<IUnitObject> unit);
    // A fire NPC stands on the NPC already.
    bool FindFireNpc(Ref<IUnitObject> npc);
    // The local player has one of the quests and the door's config id in its kill-lord record.
    bool GetReceiveTask(const List<int64_t>& taskIds, int64_t config);
    bool CheckKillLoadRec(int64_t config);
    // "ShinobidoPickDis", read once; 1 when the game data has none.
    float GetShinobidoGatherDis();
    // The bell NPCs, in the registry's order.
    List<Ref<IUnitObject>> GetAllLingdangNpcs();
    // The last unit whose id has that ident, whatever its serial; none without a local player.
    Ref<IUnitObject> FindLiveCollectNpc(uint32_t ident);
    // Shows a gather NPC's marker while a quest in progress asks to gather it.
    void CheckCanGather(Ref<IUnitObject> unit);
    void CheckAllViewNpcCanGather();

    // ---- The replay of the server's casts (unit_object_manager_replay.cpp); ids and cast indexes are the server's

    // The two stages of message 701 that are replayed.
    void SKILLSTAGE_BEGIN(const VarList& args);
    void SKILLSTAGE_EFFECT(const VarList& args);
    // No message reaches it; for scripts. The prepare time at item 6 is in milliseconds.
    void SKILLSTAGE_PREPARE(const VarList& args);
    void PlaySkillSuccess(const VarList& args);
    // The releases to a point or one unit, to several points, and to several units.
    void PlaySkillEffect(int64_t uuid, int64_t skillid, ObjID casterId, ObjID targetId, float x, float y, float z,
                         int64_t skillIndex);
    void PlaySkillEffect(int64_t uuid, int64_t skillid, ObjID casterId, List<Vector3> points, int64_t skillIndex);
    void PlaySkillEffect(int64_t uuid, int64_t skillid, ObjID casterId, List<ObjID> ids, int64_t skillIndex);
    // The local player's partner-skill banner.
    void SetPartnerSkillView(Ref<IUnitObject> unit, int64_t skillid);

    // ---- Warnings and server effects (unit_object_manager_warnings.cpp, _server_effects.cpp)

    // The warning of an NPC's cast, given its whole begin-stage message.
    void NPCWarning(const VarList& args);
    // Warnings that last `time` seconds: around the caster, at a point, on target units.
    void PlaySkillWarning(Ref<IUnitObject> sender, int64_t skillid, float time);
    void PlaySkillWarning(Ref<IUnitObject> sender, int64_t skillid, float time, float x, float y, float z);
    void PlaySkillWarning(Ref<IUnitObject> sender, int64_t skillid, float time, List<ObjID> ids);
    // A marker stretched from the caster to the point.
    void PlaySkillPathWarning(Ref<IUnitObject> sender, int64_t skillid, float time, float x, float y, float z);
    // Announces a boss mechanic of the skill, when its row names one.
    void OnServerDBM(int64_t skillId, std::string param);
    // Announces a boss-mechanics text id; for scripts.
    void ServerDBM(int64_t uistrId);
    // Switches an event NPC's load effect; other units are left alone.
    void EventNpcEffectState(Ref<IUnitObject> unit, bool state);
    void EffectComplete(Ref<SceneObject> go);

    // ---- Fields that other parts of the registry use

    bool mShowPlayer = true;
    bool mShowUnit = true;
    // Numbers the holders of client-local units, above the pool's.
    int mClientCreatObjIndex = 300;
    // NPCs waiting for their quit animation before they hide.
    List<Ref<IUnitObject>> mHideNpcList;
    // NPC objects without a unit while no quest needs them: object id to config id.
    Map<ObjID, int64_t> mNotLoadCacheNpcList;
    // Chapter scenes that the player's quests in progress require passing.
    List<int64_t> mQuestCanEnterChapter;
    Ref<SceneObject> mEnableCollectObj;
    // The player in the marriage parade.
    ObjID MarryParadePlayerId;
    // Copies made by the quest-driven visibility: ticked and destroyed with the rest, never looked up.
    List<Ref<IUnitObject>> UnitObjectList;
    // The remains of destroyed event NPCs.
    List<Ref<SceneObject>> worldDestroyObj;
    float shinobidoPickDis = -1;
    Ref<IUnitObject> nearestCarrierNpc;
    ObjID mKillLordDoorId;
    // Names the remains of destroyed event NPCs.
    int destroyIndex = 0;
    // The result list of the area queries that return one.
    List<Ref<IUnitObject>> temp;
    // The scene ids of the convoy-lord guild war, from "ConvoyLordAttackScene".
    List<int> mFigthSceneArr;

protected:
    void OnCreated() override;

private:
    using CustomHandler = void (UnitObjectManager::*)(const VarList& args);
    // The server's custom messages about units and their handlers, in the order in which they are registered.
    static const List<std::pair<int, CustomHandler>>& CustomHandlers();
    // Message 705, the player's jump elsewhere: the camera follows smoothly, and the control is locked a while.
    void OnPlayerSwitchLocation(const VarList& args);
    // Plays "Quit" before hiding the NPC when it can, else hides it at once.
    void WalkOff(Ref<IUnitObject> unit, const Shared<FunctionNpcItem>& row);
    // The live unit under the id. An entry whose unit is gone is removed on the way when `prune` is set.
    Ref<IUnitObject> LiveUnit(ObjID id, bool prune);
    // The unit of the server object, on the holder; none when its kind gets no unit.
    Ref<IUnitObject> MakeUnit(Ref<SceneObject> holder, ObjID id, const GameSceneObj& object, int type);
    void PlaceUnit(Ref<IUnitObject> unit, int holderIndex, ObjID id, Shared<GameSceneObj> object);
    // `replacesOwn`: the unit is the own player's and took the place of a live one.
    void AfterRegistration(Ref<IUnitObject> unit, const GameSceneObj& object, int type, bool replacesOwn);
    void ShowPkFlag(Ref<IUnitObject> unit, const GameSceneObj& object);
    // The registered units that are alive, in the registry's order.
    List<Ref<IUnitObject>> LiveUnits() const;
    // Whether another player's unit is close to the local player, and so always drawn with its real model.
    bool IsClosePlayer(Ref<IUnitObject> unit) const;
    void OnEnableCollectLoaded(const Any& asset, const Any& userData);
    Routine QuitAfterFrames();
    // The common walk of the area queries; appends to `into`.
    void Walk(const Query& query, List<Ref<IUnitObject>>& into);
    int64_t mQueriesWalked = 0;
    // The config ids of the local player's kill targets, repeats kept.
    List<int64_t> TaskKillList() const;

    Event<void(Ref<IUnitObject>, bool)> addOrRemoveObj;
    Map<ObjID, Ref<IUnitObject>> UnitObjectDic;
    Map<ObjID, bool> BornUnitObjectDic;
    Shared<List<Ref<IUnitObject>>> mMarrySpeakUnitList = MakeShared<List<Ref<IUnitObject>>>();
    List<ObjID> mAddObjList;
};

}  // namespace kage
