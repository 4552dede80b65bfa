/*
 * Connects the registry to the server's object events and custom messages, and answers lookups by
 * id. RegisterCallback binds the handlers; the object event handlers read the id from the
 * arguments and, for changes and moves, hand the event to the unit found. An added object is
 * either made at once through AddObj or left in mAddObjList for later. UnitObjectDic is the state
 * they share, and its entries can outlive their units, so the handlers test for a destroyed unit
 * before using it.
 */
#include "unit/registry/unit_object_manager.h"

#include "camera/camera_manager.h"
#include "common/callback_define.h"
#include "common/client_const_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "net/model/custom_system.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/walkable_data_manager.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/bind_prop_manager.h"

namespace kage {

// The prefab arrives through OnEnableCollectLoaded, so mEnableCollectObj stays empty until that
// has run. Where one of the two managers is absent, its step is skipped.
void UnitObjectManager::OnCreated() {
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(ResourcesDefine::GetCommonEffectPath() + "EnableCollect",
                             {this, &UnitObjectManager::OnEnableCollectLoaded}, {}, IResExtend::Prefab, true, true);
    }
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->AddEventListener(ClientEventDefine::GameOption_QualityChange,
                                 {this, &UnitObjectManager::ChangeCharacterOutline});
    }
}

// An asset of another type is dropped and leaves the field as it was.
void UnitObjectManager::OnEnableCollectLoaded(const Any& asset, const Any& /*userData*/) {
    if (asset.Is<Ref<SceneObject>>()) mEnableCollectObj = asset.As<Ref<SceneObject>>();
}

void UnitObjectManager::RegisterCallback(Shared<GameReceiver> receiver) {
    if (!receiver) return;
    using enum SocketEvent;
    receiver->RegisterCallBack(E_ON_ADD_OBJECT, {this, &UnitObjectManager::on_add_object});
    receiver->RegisterCallBack(E_ON_REMOVE_OBJECT, {this, &UnitObjectManager::on_remove_object});
    receiver->RegisterCallBack(E_ON_BEFORE_REMOVE_OBJECT, {this, &UnitObjectManager::on_before_remove_object});
    receiver->RegisterCallBack(E_ON_OBJECT_PROPERTY, {this, &UnitObjectManager::on_object_property});
    receiver->RegisterCallBack(E_ON_OBJECT_PROPERTY_CHANGE, {this, &UnitObjectManager::on_object_property_change});
    receiver->RegisterCallBack(E_ON_MOVING, {this, &UnitObjectManager::on_moving});
    receiver->RegisterCallBack(E_ON_ALL_DEST, {this, &UnitObjectManager::on_all_dest});
    receiver->RegisterCallBack(E_ON_LOCATION, {this, &UnitObjectManager::on_location});
    receiver->RegisterCallBack(E_ON_LINK_TO, {this, &UnitObjectManager::on_link_to});
    receiver->RegisterCallBack(E_ON_UN_LINK, {this, &UnitObjectManager::on_un_link});
    // The events above are bound on this receiver, but custom messages go to the static
    // CustomSystem, whichever receiver is passed in.
    for (const auto& [id, handler] : CustomHandlers()) CustomSystem::RegistCustomCallback(id, {this, handler});
}

void UnitObjectManager::UnregisterCallback(Shared<GameReceiver> receiver) {
    if (!receiver) return;
    using enum SocketEvent;
    // Keep this list equal to the one in RegisterCallback: an event added only there would stay
    // bound after this call.
    for (const SocketEvent id :
         {E_ON_ADD_OBJECT, E_ON_REMOVE_OBJECT, E_ON_BEFORE_REMOVE_OBJECT, E_ON_OBJECT_PROPERTY,
          E_ON_OBJECT_PROPERTY_CHANGE, E_ON_MOVING, E_ON_ALL_DEST, E_ON_LOCATION, E_ON_LINK_TO, E_ON_UN_LINK}) {
        receiver->RemoveCallBack(id);
    }
    for (const auto& [id, handler] : CustomHandlers()) CustomSystem::UnRegistCustomCallback(id, {this, handler});
}

// Registering and unregistering both walk this table, so a message added here is bound and
// released without further changes.
const List<std::pair<int, UnitObjectManager::CustomHandler>>& UnitObjectManager::CustomHandlers() {
    using Id = CallbackDefine;
    static const List<std::pair<int, CustomHandler>> handlers = {
        {Id::SERVER_CUSTOMMSG_USE_SKILL, &UnitObjectManager::OnUnitObjectAction},
        {Id::SERVER_CUSTOMMSG_SWITCH_LOCATION, &UnitObjectManager::OnPlayerSwitchLocation},
        {Id::SERVER_CUSTOMMSG_SKILL_SUCCESS, &UnitObjectManager::OnUnitSkillSuccess},
        {Id::SERVER_CUSTOMMSG_EFFECT, &UnitObjectManager::OnEffectCreate},
        {Id::SERVER_CUSTOMMSG_STOPSOCIALACTION, &UnitObjectManager::OnStopSocialAction},
        {Id::SERVER_CUSTOMMSG_INTERRUPT_SKILL, &UnitObjectManager::OnCancelSkill},
        {Id::SERVER_CUSTOMMSG_SYNC_IK, &UnitObjectManager::OnSyncIK},
        {Id::SERVER_CUSTOMMSG_MORPH, &UnitObjectManager::OnChangeResource},
        {Id::SERVER_CUSTOMMSG_PLAYER_ACTION, &UnitObjectManager::OnPlayerPlayAction},
    };
    return handlers;
}

// The arguments are not read: the lock is always 30 frames, which is one second at 30 frames a
// second.
void UnitObjectManager::OnPlayerSwitchLocation(const VarList& /*args*/) {
    constexpr int kFramesLockedAfterJump = 30;
    CameraManager::Instance()->SetmSmooth(true);
    RoleControlManager::Instance()->SetUnControl(kFramesLockedAfterJump);
}

Shared<GameSceneObj> UnitObjectManager::PlayerData() const { return mRoleObject ? mRoleObject->DataObject : nullptr; }

// Needs a player: mRoleObject is dereferenced unchecked here and in the three accessors that
// follow, so HasPlayer() must be true.
int UnitObjectManager::PlayerLevel() const { return mRoleObject->Level; }

int64_t UnitObjectManager::PlayerRGuid() const { return mRoleObject->RGuid; }

std::string UnitObjectManager::PlayerName() const { return mRoleObject->Name; }

std::string UnitObjectManager::PlayerIdent() const { return mRoleObject->Ident.ToString(); }

std::string UnitObjectManager::IdentOf(Ref<RoleObject> player) const { return player->Ident.ToString(); }

// Reads the guid from the server object's properties, not from the unit as PlayerRGuid does, and
// gives 0 without a player or its data.
int64_t UnitObjectManager::PlayerDataRGuid() const {
    const Shared<GameSceneObj> data = PlayerData();
    return data ? data->QueryPropInt64(ClientConstDefine::RGuid) : 0;
}

Ref<IUnitObject> UnitObjectManager::FindUnitObject(ObjID id) const { return UnitObjectDic.Get(id); }

// Find returns a pointer to the entry, which tells an unknown id from one whose unit is gone; the
// latter alone is pruned. Pruning changes the map, so do not set `prune` while iterating over
// UnitObjectDic.
Ref<IUnitObject> UnitObjectManager::LiveUnit(ObjID id, bool prune) {
    const Ref<IUnitObject>* entry = UnitObjectDic.Find(id);
    if (!entry) return nullptr;
    if (*entry && !(*entry)->IsDestroyed) return *entry;
    if (prune) UnitObjectDic.Remove(id);
    return nullptr;
}

// The list is a copy, so the caller may add or remove units while going through it. Dead entries
// are skipped but stay registered.
List<Ref<IUnitObject>> UnitObjectManager::LiveUnits() const {
    List<Ref<IUnitObject>> units;
    units.Reserve(UnitObjectDic.Count());
    for (const auto& [id, unit] : UnitObjectDic) {
        if (unit && !unit->IsDestroyed) units.Add(unit);
    }
    return units;
}

void UnitObjectManager::AddAddOrRemoveObjCall(AddOrRemoveObj listener) { addOrRemoveObj.Add(std::move(listener)); }

void UnitObjectManager::RemoveAddOrRemoveObjCall(const AddOrRemoveObj& listener) { addOrRemoveObj.Remove(listener); }

// TryAdd succeeds just for a new id, hence the negation. Asking also records the id, so a second
// call for it gives true.
bool UnitObjectManager::GetBornedUnitObject(ObjID id) { return !BornUnitObjectDic.TryAdd(id, true); }

void UnitObjectManager::on_add_object(const VarList& args) {
    const ObjID id = args.GetObject(0);
    const Ref<NetManager> net = NetManager::Instance();
    if (id.IsNull() || !net || !net->GameClient) return;
    const Shared<GameSceneObj> object = net->GameClient->GetSceneObj(id);
    if (!object) return;
    const int type = object->QueryPropInt("Type");
    // Ordinary NPCs and other players can arrive in crowds and may wait; the local player and the
    // remaining kinds go straight to AddObj.
    const bool queued = (type == UnitObjectType_Npc && object->QueryPropString("Script") == "NormalNpc") ||
                        (type == UnitObjectType_Player && !net->GameClient->IsPlayer(id));
    // An id announced again while it waits is made at once, not queued twice.
    if (!queued || mAddObjList.Contains(id)) {
        AddObj(id);
        return;
    }
    mAddObjList.Add(id);
}

void UnitObjectManager::on_remove_object(const VarList& args) {
    const ObjID id = args.GetObject(0);
    if (id.IsNull()) return;
    // Taken off the queue as well, or an object that left while waiting could still be made
    // afterwards.
    mAddObjList.Remove(id);
    RemoveObj(id);
}

void UnitObjectManager::on_object_property_change(const VarList& args) {
    const ObjID id = args.GetObject(0);
    if (id.IsNull()) return;
    const Ref<IUnitObject> unit = LiveUnit(id, true);
    if (!unit) return;
    const std::string name = args.Text(1);
    unit->OnObjectPropertyChange(name);
    // The bindings are not guarded here: the object model logs what they throw.
    BindPropManager::CallBackProp(unit, name);
}

void UnitObjectManager::on_moving(const VarList& args) {
    const ObjID id = args.GetObject(0);
    // Moves are dropped as long as there is no walk data.
    if (id.IsNull() || !WalkableDataManager::Instance()->HaveWalkData) return;
    if (const Ref<IUnitObject> unit = LiveUnit(id, true)) unit->OnMoving();
}

void UnitObjectManager::on_location(const VarList& args) {
    const ObjID id = args.GetObject(0);
    if (id.IsNull()) return;
    const Ref<IUnitObject> unit = LiveUnit(id, true);
    if (!unit) return;
    unit->OnLocation();
    // The rest concerns the camera, which follows the local player's unit alone.
    if (unit != mRoleObject) return;
    if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        camera->mLinerToTarget = true;
        camera->StartCameraInitAnimation();
        if (unit->LookAtPoint) camera->SetLockTargetLookReset();
    }
}

void UnitObjectManager::on_link_to(const VarList& args) {
    // The linked unit, the target, the offset's three floats and the orientation.
    constexpr int kLinkArgs = 6;
    // Items 0 to 5 are read below, so a message with 5 values is logged and dropped before item 5
    // is touched.
    if (args.GetCount() < kLinkArgs) {
        LogManager::LogWarning("link: ", args.GetCount(), " values, ", kLinkArgs, " expected; ignored");
        return;
    }
    const ObjID id = args.GetObject(0);
    const ObjID target = args.GetObject(1);
    if (id.IsNull() || target.IsNull()) return;
    if (id == target) {
        LogManager::LogWarning("link: unit ", id.ToString(), " linked to itself; ignored");
        return;
    }
    // FindUnitObject leaves a dead entry in place, where LiveUnit could prune it. The target is
    // not looked up here; StartLink gets its id.
    const Ref<IUnitObject> unit = FindUnitObject(id);
    if (!unit || unit->IsDestroyed) {
        LogManager::LogWarning("link: unit ", id.ToString(), " is not in the scene; ignored");
        return;
    }
    unit->StartLink(target, Vector3(args.GetFloat(2), args.GetFloat(3), args.GetFloat(4)), args.GetFloat(5));
}

void UnitObjectManager::on_un_link(const VarList& args) {
    const Ref<IUnitObject> unit = FindUnitObject(args.GetObject(0));
    if (unit && !unit->IsDestroyed) {
        unit->UnLink();
    } else {
        LogManager::LogWarning("unlink: unit ", args.GetObject(0).ToString(), " is not in the scene; ignored");
    }
}

// Empties the chapter list alone; units, queue and listeners stay as they are.
void UnitObjectManager::Clear() { mQuestCanEnterChapter.Clear(); }

void UnitObjectManager::Quit() { QuitAfterFrames(); }

Routine UnitObjectManager::QuitAfterFrames() {
    // Each turn waits for one end of frame, so the application quits after the third.
    for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame{};
    Engine::Quit();
}

}  // namespace kage
