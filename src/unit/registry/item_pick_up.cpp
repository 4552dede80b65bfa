/*
 * Runs a ground item from its start-up to its single pick-up report. StartUp needs mPickUpData in
 * place: it listens for the battle's end, arms the timer, puts up the name plate and fetches the
 * trail. Battle end and timer both run OnBattleOver, which reports through ItemPickup and gives
 * the object to ItemPickUpManager's cache; destruction reports too. These paths share bPickup and
 * mSendMsg, which keep the report from going out twice; ReStart clears both for the next drop.
 */
#include "unit/registry/item_pick_up.h"

#include <string>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "config/core/text_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/mesh_renderer.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "unit/registry/item_pick_up_manager.h"

namespace kage {
namespace {

constexpr std::string_view kTrail = "trail_";

// The object's instance id: its tracking slot and generation folded into 32 bits.
std::string InstanceId(const SceneObject& object) {
    const uint64_t bits = object.TrackingId().Bits();
    // The upper half is XORed into the lower: 0x0000000300000005 gives 3 ^ 5 = 6, so the text is
    // "6". Read as signed, it can also come out with a minus.
    return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32))));
}

}  // namespace

void ItemPickUp::OnCreated() { thisID = InstanceId(*Object()); }

void ItemPickUp::OnFirstFrame() { StartUp(); }

void ItemPickUp::Reset() {
    // Before the first frame this does nothing, since OnFirstFrame will run StartUp itself.
    if (inited) StartUp();
}

void ItemPickUp::StartUp() {
    const Ref<ItemPickUpManager> manager = ItemPickUpManager::Instance();
    if (!mPickUpData || !mPickUpData->HasRow()) {
        if (manager) {
            // Going through the manager also takes the item off its list.
            manager->DestroyObj(this);
        } else {
            SceneObject::Destroy(Object());
        }
        return;
    }
    // The bus calls a listener added twice twice, and a reused item runs these steps again.
    if (!mListensForBattleOver) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
            events->AddEventListener(ClientEventDefine::BattleOver, {this, &ItemPickUp::OnBattleOver});
            mListensForBattleOver = true;
        }
    }
    StartTimer();
    mTryTime = 0;
    inited = true;
    mSendMsg = false;
    AddHud();
    const std::string trail =
        ResourcesDefine::GetCommonEffectPath() + std::string(kTrail) + std::to_string(mPickUpData->ColorLevel);
    // A reused item whose trail already has this quality needs no load, yet PickUp must still run.
    if (mTrail && mTrailColor == mPickUpData->ColorLevel) {
        ItemPickupEnd({});
        return;
    }
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        const UseRef<ItemPickUp> use(this);
        resources->LoadAsset(
            trail,
            [use](const Any& asset, const Any& user) {
                if (use) use->OnTrailLoaded(asset, user);
            },
            {}, IResExtend::Prefab, true, false);
    }
}

void ItemPickUp::StartTimer() {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers) return;
    // The timer goes by thisID, so an earlier one is dropped before the new count of 10 seconds
    // starts.
    timers->RemoveTimer(thisID, true);
    const UseRef<ItemPickUp> use(this);
    timers->AddOnceTimer(thisID, kAutoPickUpSeconds, [use] {
        if (use) use->OnBattleOver({});
    });
}

void ItemPickUp::OnTrailLoaded(const Any& asset, const Any&) {
    const Ref<SceneObject> loaded = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
    if (!loaded || !mPickUpData) return;
    mTrailTemplate = loaded;
    if (mTrail) SceneObject::Destroy(mTrail);
    // PutOnTrail does nothing while mTrail is set, so it is cleared to let the new template in.
    mTrail = nullptr;
    mTrailColor = mPickUpData->ColorLevel;
    ItemPickupEnd({});
}

void ItemPickUp::ItemPickupEnd(const Any&) {
    if (PickUp) {
        // Calls a copy, so PickUp can be reassigned by the very code it runs.
        const Action pickUp = PickUp;
        pickUp();
    }
    PutOnTrail();
}

void ItemPickUp::PutOnTrail() {
    if (mTrail || !mTrailTemplate || !Transform()) return;
    mTrail = SceneObject::Instantiate(mTrailTemplate, Transform());
    mTrail->SetActive(true);
    mTrail->Transform()->SetLocalScale({1, 1, 1});
    mTrail->Transform()->SetPosition(Transform()->Position());
}

void ItemPickUp::AddHud() {
    if (mHud || !mPickUpData) return;
    const Ref<HUDManager> huds = HUDManager::Instance();
    if (!huds || !huds->GetHUD()) return;
    mHud = huds->GetHUD()->GetCacheHUD(HUDManager::ITEM);
    if (!mHud) return;
    std::string name = TextData::GetCharacterText(std::to_string(mPickUpData->RowId()));
    // An amount of 3 shows as the name followed by " X 3"; a single item shows its name alone.
    if (mPickUpData->amount > 1) name += " X " + std::to_string(mPickUpData->amount);
    mHud->InitHUD(Transform(), name, mPickUpData->ColorLevel, HUDManager::ITEM);
    mHud->ShowChildrenStatus(true);
    huds->AddHud(mHud);
}

void ItemPickUp::RemoveHUD() {
    if (!mHud) return;
    if (const Ref<HUDManager> huds = HUDManager::Instance(); huds && huds->GetHUD()) huds->GetHUD()->FreeHud(mHud);
    mHud = nullptr;
}

void ItemPickUp::HideMesh() {
    // Just the renderers go off, so the object stays active and can still fly to the player.
    for (const Ref<MeshRenderer>& mesh : Object()->GetComponentsInChildren<MeshRenderer>(true)) mesh->SetEnabled(false);
}

void ItemPickUp::ShowMesh() {
    for (const Ref<MeshRenderer>& mesh : Object()->GetComponentsInChildren<MeshRenderer>(true)) mesh->SetEnabled(true);
}

void ItemPickUp::OnBattleOver(const Any&) {
    if (!bPickup) {
        ItemPickup({});
        bPickup = true;
    }
    if (const Ref<ItemPickUpManager> manager = ItemPickUpManager::Instance())
        manager->CollectObject(mItemPath, Object());
}

void ItemPickUp::ItemPickup(const Any&) {
    // Set even when nothing is sent, so OnBattleOver and OnDestroyed do not try again.
    bPickup = true;
    if (mSendMsg || !mPickUpData) return;
    mSendMsg = true;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_PICK_UP_DROP_ITEM, mPickUpData->ItemId, mPickUpData->amount);
}

void ItemPickUp::ReStart() {
    mTryTime = 0;
    mSendMsg = false;
    bPickup = false;
    AddHud();
    ShowMesh();
    StartTimer();
}

void ItemPickUp::OnDisabled() {
    RemoveHUD();
    // A disabled item must not pick itself up, so its timer goes; the battle listener stays until
    // OnDestroyed.
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(thisID);
}

void ItemPickUp::OnDestroyed() {
    RemoveHUD();
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(thisID);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance(); events && mListensForBattleOver)
        events->RemoveEventListener(ClientEventDefine::BattleOver, {this, &ItemPickUp::OnBattleOver});
    mListensForBattleOver = false;
    // Unloading the scene reports every drop left on the ground.
    if (!bPickup) ItemPickup({});
}

}  // namespace kage
