// The road of a server object into a unit and out again, the frame's tick, and the clearing of a scene.
#include <cmath>

#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "config/world/npc_data.h"
#include "config/world/quest_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "net/model/custom_header.h"
#include "net/model/game_client.h"
#include "net/session/net_manager.h"
#include "net/transport/game_command.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/scene_mode.h"
#include "unit/anim/fight_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/visual_object_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/internal/npc_kinds.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The PK duel flag over a player.
constexpr int kPkFlagEffect = 65402018;
// Units are put on the ground found below a point raised by this much.
constexpr float kGroundProbeRise = 0.5f;
// Players below this level do not see the NPCs whose row hides them early.
constexpr int kLevel5HideUntil = 15;

// Yields null until the net manager exists, so callers test the result before they use it.
Shared<GameClient> Client() {
    const Ref<NetManager> net = NetManager::Instance();
    return net ? net->GameClient : nullptr;
}

// Without a loading manager this answers false, so units are then made as if no level were
// loading.
bool IsLoadingLevel() {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    return loading && loading->IsLoadingLevel;
}

// The answer is -1 when there is no client or no current scene, and a SceneType of the scene
// object otherwise.
int CurrentSceneType() {
    const Shared<GameClient> client = Client();
    const Shared<GameScene> scene = client ? client->GetCurrentScene() : nullptr;
    return scene ? scene->QueryPropInt("SceneType") : -1;
}

bool IsSmallBattle(int sceneType) {
    return sceneType == static_cast<int>(SceneMode::SmallBattPre) ||
           sceneType == static_cast<int>(SceneMode::SmallBattReal);
}

}  // namespace

// Runs one server object through its checks, then takes a pooled holder, lets MakeUnit put the
// fitting component on it, places it, creates it, registers it and hands over to
// AfterRegistration. The checks come before a holder is taken, so an object refused by them costs
// the pool nothing. An id whose scene object is already gone, as can happen after a wait in
// mAddObjList, ends quietly at the lookup.
void UnitObjectManager::AddObj(ObjID id) {
    const Shared<GameClient> client = Client();
    if (id.IsNull() || !client) return;
    const Shared<GameSceneObj> object = client->GetSceneObj(id);
    if (!object) return;
    const int type = object->QueryPropInt("Type");
    // The player's own id is exempt from the duplicate test below, because a second add of it
    // replaces the old unit instead of being ignored.
    const bool own = type == UnitObjectType_Player && client->IsPlayer(id);
    // One unit per id: a second add, or a queue turn for an id that was made at once meanwhile, makes nothing.
    if (!own && LiveUnit(id, true)) return;

    const int64_t configId = object->QueryPropInt64("ConfigID");
    const std::string script = object->QueryPropString("Script");
    if (object->QueryPropString("Resource").empty()) {
        LogManager::LogError("unit reource null:", configId, "  ", id.ToString());
        return;
    }
    // A place that is no number would spread to everything that measures from the unit.
    if (!std::isfinite(object->GetPosiX()) || !std::isfinite(object->GetPosiY()) ||
        !std::isfinite(object->GetPosiZ()) || !std::isfinite(object->GetOrient())) {
        LogManager::LogError("unit position not a number:", id.ToString());
        return;
    }
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // With no own unit yet the zero id stands in, so a partner with a real master counts as
    // someone else's. GetOtherPartnerCount uses the same fallback, which keeps the two in step.
    const ObjID roleIdent = mRoleObject ? mRoleObject->Ident : ObjID::zero;
    // The cap holds only while ShowBeHurtEffect is off. With a maximum of 5, the fifth foreign
    // partner still finds a count of 4 and is made, while the sixth finds 5 and is dropped. The
    // player's own partners pass regardless.
    if (scenes && !scenes->ShowBeHurtEffect && script == "PartnerNpc" &&
        object->QueryPropObject("MasterID") != roleIdent &&
        GetOtherPartnerCount() >= GlobalData::OtherMaxPartnerNpcObject) {
        return;
    }
    // An NPC hidden by default or by a quest is parked with its config id instead of being made.
    // The Contains test turns that entry into a pass: a later AddObj for the same id skips this
    // block and goes on to make the unit. RemoveObj takes the entry out again.
    if (type == UnitObjectType_Npc && !mNotLoadCacheNpcList.Contains(id) && !QuestData::NpcNeedDisplay(configId) &&
        (object->QueryPropInt("DefaultHide") == 1 || QuestData::NpcNeedHide(configId))) {
        mNotLoadCacheNpcList.Set(id, configId);
        return;
    }
    // Must be read before mRoleObject is cleared below, since AfterRegistration still needs to
    // know that an old unit was replaced.
    const bool replacesOwn = own && mRoleObject;
    if (replacesOwn) {
        const Ref<RoleObject> previous = mRoleObject;
        mRoleObject = nullptr;
        // The new unit takes the entry, so that the player is never left unregistered behind a dead one.
        if (UnitObjectDic.Get(id) == previous) UnitObjectDic.Remove(id);
        previous->DestroyObject();
    }
    // A player of level 14 gets no unit for a row with Level5Hide, one of level 15 does. Unlike
    // the hidden NPCs above, the id is not parked, so nothing here remembers it. Without an own
    // unit there is no level to compare and the NPC is let through.
    if (mRoleObject && mRoleObject->Level < kLevel5HideUntil && type == UnitObjectType_Npc) {
        const Shared<NpcItem> row = NpcData::GetNpcItem(configId);
        if (row && row->Level5Hide) return;
    }

    const Ref<VisualObjectManager> holders = VisualObjectManager::Instance();
    const Shared<VisualObject> holder = holders ? holders->CreateVisualObject(Vector3(), 0) : nullptr;
    if (!holder) return;
    // Null comes back for a script with no known kind, for a type that is neither player nor NPC,
    // and for anyone but the own player while a level loads.
    const Ref<IUnitObject> unit = MakeUnit(holder->mVisualObject, id, *object, type);
    if (!unit) {
        // A holder that gets no unit goes back, or the pool would run dry.
        holders->DeleteVisualObject(holder->mIndex);
        return;
    }
    // Data object, ident and position are set before CreateObject, and so is the empty-model flag,
    // which CheckAddObjIsEmptyRes works out from the units already registered.
    PlaceUnit(unit, holder->mIndex, id, object);
    unit->SetConfigId(configId);
    const Ref<PlayerObject> player = unit.As<PlayerObject>();
    if (player) CheckAddObjIsEmptyRes(unit);
    unit->CreateObject();
    if (unit->guideEffect) unit->guideEffect->SetActive(false);
    // The test comes after CreateObject, so a live unit that got registered under the id in the
    // meantime is not overwritten.
    if (!LiveUnit(id, false)) UnitObjectDic.Set(id, unit);
    // Runs after the registration so that the new player takes part in the sharing out of real
    // models.
    if (player) FreshUnitEmptyRes();
    AfterRegistration(unit, *object, type, replacesOwn);
}

// Chooses the component by type and, for NPCs, by script. The own player is tested first and is
// made even while a level loads. That branch also sets mRoleObject as a side effect.
Ref<IUnitObject> UnitObjectManager::MakeUnit(Ref<SceneObject> holder, ObjID id, const GameSceneObj& object, int type) {
    const Shared<GameClient> client = Client();
    if (!holder || !client) return nullptr;
    if (type == UnitObjectType_Player && client->IsPlayer(id)) {
        const Ref<RoleObject> role = holder->AddComponent<RoleObject>();
        // Has to be set this early: PlaceUnit and AfterRegistration recognise the own unit by
        // comparing it with mRoleObject.
        mRoleObject = role;
        role->SetgroupPKCampFlag(object.QueryPropInt("GroupPKCamp"));
        role->SetTeamPKCampFlag(object.QueryPropInt("TeamPKCamp"));
        role->CheckSkillVisble = true;
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
            // Listeners are called before PlaceUnit has filled in DataObject, Ident and the
            // position, so they must not rely on those yet.
            events->DispatchEvent(ClientEventDefine::AddObjRole);
        }
        return role;
    }
    // Others that arrive while a level loads are dropped for good: the server sends them again with the scene.
    if (type == UnitObjectType_Player) {
        if (IsLoadingLevel()) return nullptr;
        const Ref<PlayerObject> player = holder->AddComponent<PlayerObject>();
        if (mRoleObject && mRoleObject->DataObject) {
            const int64_t opponent = mRoleObject->DataObject->QueryPropInt64("PKOpponent");
            // The test for a positive opponent keeps a player whose RGuid reads 0 from matching a
            // PKOpponent of 0 and being flagged.
            if (opponent > 0 && opponent == object.QueryPropInt64("RGuid")) player->SetPKFlag(true);
        }
        player->SetgroupPKCampFlag(object.QueryPropInt("GroupPKCamp"));
        player->SetTeamPKCampFlag(object.QueryPropInt("TeamPKCamp"));
        return player;
    }
    if (type == UnitObjectType_Npc) {
        // NPCs that arrive during a load are dropped like the other players above, and AddObj
        // gives their holder back.
        if (IsLoadingLevel()) return nullptr;
        const MakeNpc make = NpcKind(object.QueryPropString("Script"));
        return make ? make(*holder) : nullptr;
    }
    return nullptr;
}

// Ties the unit to its holder and its server object, then sets place and facing. SetTransform
// comes first because the later lines reach the transform through the unit.
void UnitObjectManager::PlaceUnit(Ref<IUnitObject> unit, int holderIndex, ObjID id, Shared<GameSceneObj> object) {
    unit->Index = holderIndex;
    unit->SetTransform(unit->Object()->Transform());
    unit->DataObject = object;
    unit->Ident = id;
    Vector3 position(object->GetPosiX(), object->GetPosiY(), object->GetPosiZ());
    // The own unit keeps the height the server sent, except on a reconnect, when it is put on the
    // ground like the others. This reads mIsReconnect, so the flag may only be cleared afterwards,
    // as AfterRegistration does.
    const bool keepServerHeight = unit == mRoleObject && !GameSceneManager::mIsReconnect;
    // A unit with a climbing component also keeps its height, since the ground below would pull it
    // off the wall. For the rest, a server height of 10 is probed from 10.5, so a point slightly
    // under the surface still finds it.
    if (!unit->QuickGetCompClimbing() && !keepServerHeight) {
        if (const Ref<NavMeshDataManager> navigation = NavMeshDataManager::Instance()) {
            position.y = navigation->GetGroundHeight(position, kGroundProbeRise);
        }
    }
    unit->mClimbingPos = position;
    unit->Transform()->SetPosition(position);
    unit->RotateAroundY(object->GetOrient(), true);
}

// Does what needs a finished, registered unit: the own player's model, quest and gather state, the
// end of a reconnect, and the news to listeners.
void UnitObjectManager::AfterRegistration(Ref<IUnitObject> unit, const GameSceneObj& object, int type,
                                          bool replacesOwn) {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    const std::string script = object.QueryPropString("Script");
    const int64_t configId = object.QueryPropInt64("ConfigID");
    const bool own = unit == mRoleObject;
    if (own) {
        const int64_t transfiguration = object.QueryPropInt64("TransfigurationModel");
        // Values below 1 mean no transfiguration, so the normal Resource is bound. A value of 3 is
        // passed on as the text "3" instead.
        if (transfiguration < 1) {
            mRoleObject->ChangeResource = false;
            mRoleObject->BindModelSkill(object.QueryPropString("Resource"));
            if (events) events->DispatchEvent(ClientEventDefine::CreateRole_ChangeResource, std::string());
        } else {
            mRoleObject->ChangeResource = true;
            mRoleObject->SetChangeRoleData(std::to_string(transfiguration));
        }
        mRoleObject->CheckSkillVisble = true;
    }
    if (type == UnitObjectType_Npc) {
        UpdateOneNpcTaskStatus(unit);
        if (script == "GatherNpc") CheckCanGather(unit);
    }
    // Only the player's own object ends a reconnect: were another unit to end it, the safe bindings would stay lost.
    // The teardown of an own unit that a new one replaces drops them too, so the new one takes them back at once
    // rather than at the next reconnect.
    const bool endsReconnect = GameSceneManager::mIsReconnect && own;
    if (endsReconnect || replacesOwn) {
        if (const Ref<RoleSafeCallbackManager> safe = RoleSafeCallbackManager::Instance()) safe->SafeReset();
    }
    // Cleared after SafeReset and long after PlaceUnit, which still had to see it set.
    if (endsReconnect) GameSceneManager::mIsReconnect = false;
    if (QuestData::IsNeedCreateEvent(configId)) {
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_NPC_CREATED, configId);
    }
    // Listeners are told once the unit is registered, so they can already look it up by id.
    // RemoveObj tells them while it is still registered.
    addOrRemoveObj(unit, true);
    const int sceneType = CurrentSceneType();
    if (events && IsSmallBattle(sceneType) && script == "EventNpc") {
        events->DispatchEvent(ClientEventDefine::LingdangNpcAdded, unit);
    }
    if (events && sceneType == static_cast<int>(SceneMode::KillStartScene)) {
        events->DispatchEvent(ClientEventDefine::KillStarCreatNPC);
    }
    ShowPkFlag(unit, object);
}

// Shows the flag on a unit whose object names the own player as PKPlayerA or PKPlayerB, and hides
// an existing one otherwise. The effect is loaded once and then only switched on and off.
void UnitObjectManager::ShowPkFlag(Ref<IUnitObject> unit, const GameSceneObj& object) {
    if (!mRoleObject) return;
    const int64_t role = mRoleObject->mRGuid;
    if (object.QueryPropInt64("PKPlayerA") != role && object.QueryPropInt64("PKPlayerB") != role) {
        if (unit->mPkFlagEffect) unit->mPkFlagEffect->SetActive(false);
        return;
    }
    if (unit->mPkFlagEffect) {
        unit->mPkFlagEffect->SetActive(true);
        return;
    }
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    effects->PlayEffect(unit, kPkFlagEffect, true,
                        Delegate<void(Ref<SceneObject>)>(unit, [unit](Ref<SceneObject> flag) {
                            // The effect may arrive after the unit has gone, so both are tested
                            // before the flag is attached.
                            if (!flag || !unit || !unit->Transform()) return;
                            flag->Transform()->SetParent(unit->Transform());
                            unit->mPkFlagEffect = flag;
                            flag->SetActive(true);
                        }));
}

// The parked entry goes first, because a hidden NPC has one without having a unit. If no live unit
// is found, a stale dictionary entry is still cleared.
void UnitObjectManager::RemoveObj(ObjID id) {
    mNotLoadCacheNpcList.Remove(id);
    const Ref<IUnitObject> unit = LiveUnit(id, false);
    if (!unit) {
        UnitObjectDic.Remove(id);
        return;
    }
    // The event, the death effect and the listeners all need the whole unit, so they come before
    // it is unregistered and destroyed.
    if (IsSmallBattle(CurrentSceneType()) && unit->Script() == "EventNpc") {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
            events->DispatchEvent(ClientEventDefine::LingdangNpcRemove, unit);
        }
    }
    if (unit->FightComponent && unit->IsDead()) unit->FightComponent->PlayDeadEffect();
    if (unit->mPkFlagEffect) SceneObject::Destroy(unit->mPkFlagEffect);
    addOrRemoveObj(unit, false);
    // Unregistering before FreshUnitEmptyRes keeps the leaving player out of the count, so its
    // real model can pass to another. DestroyObject comes last, as the steps before it still use
    // the unit.
    UnitObjectDic.Remove(id);
    if (unit == mRoleObject) mRoleObject = nullptr;
    if (unit.As<PlayerObject>()) FreshUnitEmptyRes();
    unit->DestroyObject();
}

void UnitObjectManager::OnUpdate() {
    // At most one queued id is turned into a unit per kCreateEveryFrames frames, which spreads the
    // cost of a crowd. The oldest id goes first.
    if (Time::FrameCount() % kCreateEveryFrames == 0 && !mAddObjList.IsEmpty()) AddObj(mAddObjList.RemoveAt(0));
    // A snapshot: a unit may go, or bring another, during its own tick.
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        // The snapshot may hold a unit that an earlier one destroyed in this same loop, hence the
        // test before each tick.
        if (unit && !unit->IsDestroyed) unit->OnUpdate();
    }
    for (const Ref<IUnitObject>& unit : UnitObjectList.Snapshot()) {
        if (unit && !unit->IsDestroyed) unit->OnUpdate();
    }
    CheckBigWorldEventNpc();
    Check15V15GatherNpc();
    AdventureGroupSceneEntry();
    AdventureWorldSceneEntry();
    if (Time::FrameCount() % kSyncEveryFrames == 0) GetUnitObjectInfomation();
}

void UnitObjectManager::OnFixedUpdate() { CheckLingDangNpc(); }

// Empties the scene at once. Units are destroyed without the removal notice that RemoveObj sends,
// so listeners must not wait for one.
void UnitObjectManager::ClearAllUnit() {
    mAddObjList.Clear();
    for (const Ref<IUnitObject>& unit : UnitObjectList.Snapshot()) {
        if (unit && !unit->IsDestroyed) unit->DestroyObject();
    }
    UnitObjectList.Clear();
    if (UnitObjectDic.IsEmpty()) return;
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        if (unit && !unit->IsDestroyed) unit->DestroyObject();
    }
    // Cleared after the loop, so the own unit is still known while the units are being destroyed.
    mRoleObject = nullptr;
    UnitObjectDic.Clear();
    BornUnitObjectDic.Clear();
    mNotLoadCacheNpcList.Clear();
    // This drops the listeners themselves, so whoever wants news of units in the next scene has to
    // subscribe again.
    addOrRemoveObj.Clear();
    // A fade still running for these remains finds no entry by name in SetNpcModelAlpha and stops
    // there. destroyIndex is not reset, so an old name cannot hit newer remains.
    for (const Ref<SceneObject>& remains : worldDestroyObj) {
        if (remains) SceneObject::Destroy(remains);
    }
    worldDestroyObj.Clear();
}

}  // namespace kage
