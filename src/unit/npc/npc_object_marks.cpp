// The marks that only some NPCs carry: the lock-on marker, the flag, trial and general plates, the statue's plate,
// the convoy lord's fast-run effect, and the record callbacks through which the world-war member records arrive.
#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_npc.h"
#include "unit/npc/npc_object.h"

namespace kage {
namespace {

// A function rather than a constant, so mHighRes is read at the time of use and not during static
// initialisation, when it might not be set up yet.
std::string TargetPath() { return ResourcesDefine::mHighRes + "Prefab/Effect/Common/target"; }
std::string FastRunPath() { return ResourcesDefine::mHighRes + "Prefab/Effect/Common/E_10810044_fastrun"; }
constexpr std::string_view kSummonFlag = "zhaohuan";
constexpr float kFastRunDestroyTime = 3;

}  // namespace

// ---- Lock-on marker

void NpcObject::SetTargetEffect() {
    if (!DataObject || !Transform()) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(ConfigId());
    if (!row) {
        LogManager::LogError("NpcItem null:", ConfigId());
        return;
    }
    // An event NPC whose row forbids locking gets neither a marker nor the listener. Other kinds
    // are not tested for CanBeLocked here.
    if (Script() == "EventNpc" && !row->CanBeLocked) return;
    const std::string path = TargetPath();
    const Ref<PoolManager> pool = PoolManager::Instance();
    // When the marker already exists both branches are skipped, and the call just renews the
    // listener. A call made while a load is under way may start another load; TargetEffectLoadOver
    // drops the result that comes second.
    if (!mTargetEffect && pool && pool->InPool(path)) {
        mTargetEffect = pool->GetPool(path);
        PlaceTargetEffect(*row);
    } else if (!mTargetEffect) {
        if (const Ref<IResManager> resources = IResManager::Instance())
            resources->LoadAsset(path, {this, &NpcObject::TargetEffectLoadOver}, {}, IResExtend::Prefab, true, true);
    }
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        // Remove first: the bus calls a listener added twice twice.
        const ObjectDelegate listener{this, &NpcObject::OnLockTarget};
        events->RemoveEventListener(ClientEventDefine::MainPanel_LockTarget, listener);
        events->AddEventListener(ClientEventDefine::MainPanel_LockTarget, listener);
    }
}

void NpcObject::TargetEffectLoadOver(const Any& res, const Any&) {
    const Ref<SceneObject> loaded = res.Is<Ref<SceneObject>>() ? res.As<Ref<SceneObject>>() : nullptr;
    // The unit may be gone or already have a marker by the time the load ends, so an unneeded
    // result is dropped before it is instantiated.
    if (!loaded || !Transform() || IsDestroyed || mTargetEffect) return;
    const Ref<SceneObject> marker = SceneObject::Instantiate(loaded);
    marker->SetName(TargetPath());
    mTargetEffect = marker;
    marker->Transform()->SetParent(Transform(), false);
    // Hidden here as well as in PlaceTargetEffect, because that call is skipped when the row is
    // missing and the marker must not show before a lock.
    marker->SetActive(false);
    if (const Shared<NpcItem> row = NpcData::GetNpcItem(ConfigId())) PlaceTargetEffect(*row);
}

void NpcObject::PlaceTargetEffect(const NpcItem& row) {
    if (!mTargetEffect) return;
    mTargetEffect->Transform()->SetParent(Transform(), false);
    mTargetEffect->SetActive(false);
    // Scale and offset come from the row on each placement, so a pooled marker loses the values of
    // its former NPC. A LockScale of 1.5 and a LockOffset of 2 give a uniform scale of 1.5 at
    // local (0, 2, 0).
    mTargetScale = row.LockScale;
    mTargetEffect->Transform()->SetLocalScale({mTargetScale, mTargetScale, mTargetScale});
    mTargetOffset = {0, row.LockOffset, 0};
    mTargetEffect->Transform()->SetLocalPosition(mTargetOffset);
}

void NpcObject::OnLockTarget(const Any& obj) {
    if (!mTargetEffect) return;
    // The type is tested before the cast, so an argument that is no ident counts as naming
    // somebody else. One event thus moves the mark: the NPC it names shows its marker, and the
    // other listening NPCs hide theirs. During a camera animation the named one hides too.
    const bool named = obj.Is<ObjID>() && obj.As<ObjID>() == Ident;
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!named || (camera && camera->IsCameraAnimation())) {
        mTargetEffect->SetActive(false);
        return;
    }
    mTargetEffect->SetActive(mTargetEffectShow);
}

void NpcObject::SetTargetEffectShow(bool show) {
    // Stored even when there is no marker yet, so that one loaded later obeys it at the next
    // OnLockTarget.
    mTargetEffectShow = show;
    if (mTargetEffect) mTargetEffect->SetActive(show);
}

// ---- Flags, trial and general NPCs

void NpcObject::OnWarCampValueChange(Shared<GameSceneObj>) {
    // Does nothing when there is no plate or the plate is of another kind, since the cast then
    // gives null.
    if (auto* plate = DynamicCast<HUDNpc>(HudComponent.Get())) plate->SetWorldImageFill();
}

void NpcObject::OnNpcStateChange(Shared<GameSceneObj>) {
    if (HudComponent && DataObject) HudComponent->ShowNpcState(DataObject->QueryPropInt("NpcState"));
}

void NpcObject::OnSummonStateChanged(Shared<GameSceneObj>) {
    if (!HudComponent || !DataObject) return;
    // State 0 puts the summon flag and the function icon on the plate. Any other value, such as 1,
    // passes an empty flag and turns the icon off.
    const bool summonable = DataObject->QueryPropInt("SummonState") == 0;
    HudComponent->UpdateHudTaskFlag(Transform(), summonable ? std::string(kSummonFlag) : std::string());
    HudComponent->ShowFuncIconStatus(summonable);
}

// ---- Statue

void NpcObject::OnGuildWorldWarPropChange(Shared<GameSceneObj>) {
    if (!HudComponent || !DataObject) return;
    // Sets up the plate again from all three properties, so the handler needn't know which of them
    // changed.
    HudComponent->InitHUD(Transform(), DataObject->QueryPropString("GuildName"),
                          DataObject->QueryPropInt64("DisplayRoleTitle"), DataObject->QueryPropString("NpcName"),
                          HUDManager::GUILDWORLDNPC);
}

void NpcObject::OnGuildWorldWarModelChange(Shared<GameSceneObj>) {
    if (DataObject) OnResourceChange(DataObject->QueryPropString("Resource"));
}

// ---- Convoy lord

void NpcObject::PlayConvoyFastRunEffect() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects || !Transform()) return;
    // A looping effect that arrives after the teardown goes back to the pool rather than stay where the convoy was.
    const Ref<NpcObject> self(this);
    // Two cases are tested because a unit can be torn down while its object still exists. The
    // effect itself may be null, so it is checked before it goes to the pool.
    const EffectCallBack arrival = [self](Ref<SceneObject> go) {
        if (self && !self->IsDestroyed) return self->OnConvoyFastRunEffectComplete(go);
        if (const Ref<PoolManager> pool = PoolManager::Instance(); pool && go) pool->AddPool(go, false);
    };
    effects->PlayEffect(this, Transform(), Position(), true, true, FastRunPath(), true, arrival, 0, kFastRunDestroyTime,
                        0, false, false);
}

void NpcObject::OnConvoyFastRunEffectComplete(Ref<SceneObject> go) {
    if (!go) return;
    // The first effect to arrive is kept. A later, different one goes back to the pool, because
    // only one is tracked and DestroyObject could not return the other. The same object arriving
    // again passes through.
    if (ConvoyLordFastRunEffect && ConvoyLordFastRunEffect != go) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(go, false);
        return;
    }
    ConvoyLordFastRunEffect = go;
    go->SetActive(false);
}

void NpcObject::OnConvoyWERideRatioChange(const std::string&) {
    // The comparison is strict: a ratio of 1 keeps the effect off, 1.2 turns it on, and a fall
    // back to 1 turns it off again. The one effect is switched, not replayed.
    if (ConvoyLordFastRunEffect && DataObject)
        ConvoyLordFastRunEffect->SetActive(DataObject->QueryPropFloat("ConvoyWERideRatio") > 1);
}

// ---- Record callbacks

void NpcObject::on_record_add_row(const std::string& strRecordName, int nRow, int nRows) {
    // The base class handles the change first. The two handlers after it get just the record's
    // name, without row or count, so they can't tell an added row from a removed one. A handler
    // that should see every kind of change has to be called from all three callbacks.
    IUnitObject::on_record_add_row(strRecordName, nRow, nRows);
    WorldOperateNumberChangeRec(strRecordName);
    EventNpcRecChange(strRecordName);
}

void NpcObject::on_record_remove_row(const std::string& strRecordName, int nRow) {
    IUnitObject::on_record_remove_row(strRecordName, nRow);
    WorldOperateNumberChangeRec(strRecordName);
    EventNpcRecChange(strRecordName);
}

void NpcObject::on_record_grid(const std::string& strRecordName, int nCount) {
    IUnitObject::on_record_grid(strRecordName, nCount);
    WorldOperateNumberChangeRec(strRecordName);
    EventNpcRecChange(strRecordName);
}

// The event NPC follows its seat record in its own record callbacks.
void NpcObject::EventNpcRecChange(const std::string&) {}

}  // namespace kage
