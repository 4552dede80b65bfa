// The world-war seal and charge buttons of fighting NPC plates: shown while the local player may seal an enemy
// battle NPC or charge its own side's cannon, placed over the owner's body above the combat controls.
#include "camera/camera_manager.h"
#include "common/client_event_manager.h"
#include "config/world/npc_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/hud/hud_fight_plate.h"
#include "ui/hud/internal/hud_role_support.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The squad that seals enemy battle NPCs.
constexpr int kSealSquad = 3;
// GetSealStatus accepts both scripts, GetChargeStatus the cannon alone: a cannon can thus be
// sealed from the other camp and charged from its own.
constexpr std::string_view kBattleNpcScript = "WorldWarBattleNpc";
constexpr std::string_view kCannonScript = "WorldWarCannon";
// The row count of these records switches the effect: more than zero rows turns it on, zero turns
// it off.
constexpr std::string_view kSealRecord = "WorldWarSealMemberRec";
constexpr std::string_view kChargeRecord = "WorldWarChargeMemberRec";
// WarSealType: sealable while alive, or only once dead.
constexpr int kSealAlive = 1;
constexpr int kSealDead = 2;

void SetActive(Ref<Component> part, bool active) {
    if (part) GameTools::SetActiveBetter(part->Object(), active);
}

bool IsShown(Ref<Component> part) { return part && part->Object()->ActiveSelf(); }

// The division runs in double and narrows to float at the end, so large point totals keep their
// precision: 30 of 120 gives 0.25. A zero whole gives 0 instead of dividing. The result is not
// clamped here, so 150 of 120 gives 1.25.
float Rate(int64_t part, int64_t whole) {
    return whole != 0 ? static_cast<float>(static_cast<double>(part) / static_cast<double>(whole)) : 0.f;
}

}  // namespace

// Turning on is only a request: each button tests its own conditions again and may stay hidden.
// Turning off hides both whatever their conditions say.
void HUDFightPlate::SetWarUnitVisible(bool on) {
    if (on) {
        SetSealImageStatus();
        SetChargeImageStatus();
        return;
    }
    SetActive(mSealUnit, false);
    SetActive(mChargeUnit, false);
}

// A pure test without side effects, repeated by the button and the effect steps. A true result
// also guarantees that ownerUnit and its DataObject are set, which SetSealEffect relies on.
bool HUDFightPlate::GetSealStatus() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !ownerUnit || !ownerUnit->DataObject) return false;
    if (role->IsDead() || role->mWorldWarTeamStatus != kSealSquad) return false;
    const std::string script = ownerUnit->Script();
    if (script != kBattleNpcScript && script != kCannonScript) return false;
    if (ownerUnit->mWorldWarCamp == role->mWorldWarCamp) return false;
    const Shared<NpcItem> row = NpcData::GetNpcItem(ownerUnit->ConfigId());
    // A WarSealType of 0 marks an NPC that cannot be sealed, and a "WorldWarSealStatus" of 1 rules
    // it out as well. The row is tested first because the rest of the line reads it.
    if (!row || row->WarSealType == 0 || ownerUnit->DataObject->QueryPropInt("WorldWarSealStatus") == 1) return false;
    // Type 1 passes whether the owner lives or not, type 2 only after its death, and other values
    // fail.
    return row->WarSealType == kSealAlive || (row->WarSealType == kSealDead && ownerUnit->IsDead());
}

// Unlike sealing, this asks for the same camp, for no particular squad, and reads no config row.
// As with GetSealStatus, true means that ownerUnit and its DataObject can be used.
bool HUDFightPlate::GetChargeStatus() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !ownerUnit || !ownerUnit->DataObject || role->IsDead()) return false;
    return ownerUnit->Script() == kCannonScript && ownerUnit->mWorldWarCamp == role->mWorldWarCamp &&
           !ownerUnit->mChargeStatus;
}

void HUDFightPlate::SetSealImageStatus() {
    if (!GetSealStatus()) return SetActive(mSealUnit, false);
    // A button already on screen is left alone, so the order, fill and effect below are set only
    // on the change from hidden to shown. Later progress has to come through SetSeal, SetSealRate
    // or SetSealEffect.
    if (!mSealUnit || IsShown(mSealUnit)) return;
    SetActive(mSealUnit, true);
    SetWarUnitSortOrder();
    SetSeal();
    SetSealEffect();
}

void HUDFightPlate::SetChargeImageStatus() {
    if (!GetChargeStatus()) return SetActive(mChargeUnit, false);
    if (!mChargeUnit || IsShown(mChargeUnit)) return;
    SetActive(mChargeUnit, true);
    SetWarUnitSortOrder();
    SetCharge();
    SetChargeEffect();
}

void HUDFightPlate::SetSeal() {
    if (!ownerUnit || !ownerUnit->DataObject) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(ownerUnit->ConfigId());
    // Without a row or with a maximum of 0 the bar keeps its last fill; it is not reset to 0.
    if (!row || row->WarSealMaxNum == 0) return;
    SetSealRate(ownerUnit->DataObject->QueryPropInt64("WorldWarSealPoints"), row->WarSealMaxNum);
}

void HUDFightPlate::SetCharge() {
    if (!ownerUnit || !ownerUnit->DataObject) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(ownerUnit->ConfigId());
    if (!row || row->WarChargeMaxNum == 0) return;
    SetChargeRate(ownerUnit->DataObject->QueryPropInt64("WorldWarChargePoints"), row->WarChargeMaxNum);
}

void HUDFightPlate::SetSealRate(int64_t seal, int64_t maxSeal) {
    if (mSealRateImage) mSealRateImage->SetFillAmount(Rate(seal, maxSeal));
}

void HUDFightPlate::SetChargeRate(int64_t charge, int64_t maxCharge) {
    if (mChargeRateImage) mChargeRateImage->SetFillAmount(Rate(charge, maxCharge));
}

void HUDFightPlate::SetSealEffect() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !GetSealStatus() || role->mWorldWarTeamStatus != kSealSquad) return;
    // An owner without the record leaves the effect as it is, which differs from an empty record,
    // whose zero rows switch it off.
    if (!ownerUnit->DataObject->FindRecord(kSealRecord)) return;
    SetWorldEffect(mSealEffect, ownerUnit->DataObject->GetRecordRows(kSealRecord) > 0, kSealEffect);
}

void HUDFightPlate::SetChargeEffect() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !GetChargeStatus()) return;
    if (!ownerUnit->DataObject->FindRecord(kChargeRecord)) return;
    SetWorldEffect(mChargeEffect, ownerUnit->DataObject->GetRecordRows(kChargeRecord) > 0, kChargeEffect);
}

// `effect` is the instance kept from an earlier load, or null before the first one. Off merely
// deactivates it, so the next on reuses it and loads nothing.
void HUDFightPlate::SetWorldEffect(Ref<SceneObject> effect, bool status, int kind) {
    if (!status) {
        if (effect) effect->SetActive(false);
        return;
    }
    if (effect) return effect->SetActive(true);
    // The slot indexes mEffectPending, whose entry 0 stays unused. A kind other than kSealEffect
    // counts as charge, the same split LoadEffectComplete makes from the kind passed along.
    const int slot = kind == kSealEffect ? kSealEffect : kChargeEffect;
    // One load per kind at a time: later calls before it arrives would make instances of which one is kept.
    if (mEffectPending[slot]) return;
    // Set before the load is requested, so that a completion arriving within the call still finds
    // the flag to clear.
    mEffectPending[slot] = true;
    const Ref<HUDFightPlate> self = this;
    const int serving = mServing;
    const LoadComplete arrived = [self, serving, slot](const Any& asset, const Any& user) {
        // The serving number was copied at the request. If it has changed, the plate has moved on,
        // and the return comes before the flag is cleared, because the flag may by now belong to a
        // newer load.
        if (!self || self->mServing != serving) return;
        self->mEffectPending[slot] = false;
        self->LoadEffectComplete(asset, user);
    };
    IResManager::Instance()->LoadUIAsset(ResourcesDefine::mUIEffectPath + mWorldEffectName, arrived, Any(kind),
                                         IResExtend::Prefab, true);
}

void HUDFightPlate::LoadEffectComplete(const Any& asset, const Any& userData) {
    const Ref<SceneObject> loaded = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
    // A failed load leaves no instance, and its pending flag is already cleared, so the next
    // SetWorldEffect with status on tries again.
    if (!loaded) return;
    const bool seal = userData.Is<int>() && userData.As<int>() == kSealEffect;
    const Ref<RectTransform> parent = seal ? mSealUnit : mChargeUnit;
    const Ref<SceneObject> instance = SceneObject::Instantiate(loaded, parent ? parent->Transform() : nullptr);
    if (!instance) return;
    // Both values are local to the button's node, so the effect sits at its origin at scale 1
    // whatever the prefab was saved with.
    instance->Transform()->SetLocalScale(Vector3::One());
    instance->Transform()->SetLocalPosition({});
    (seal ? mSealEffect : mChargeEffect) = instance;
}

void HUDFightPlate::SetWarUnitPosition() {
    if (!ownerUnit || !ownerUnit->HitPoint || !ownerUnit->HeadPoint) return;
    // With both buttons hidden the projection is skipped; once one is shown, the next call places
    // them.
    if (!IsShown(mSealUnit) && !IsShown(mChargeUnit)) return;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<Camera> camera = cameras ? cameras->mCurrentCamera : nullptr;
    if (!camera || !mCanvasIns || !mTransform || !mWarUnit) return;
    const Vector3 screen = camera->WorldToScreenPoint(ownerUnit->HitPoint->Position());
    Vector2 local;
    // The path is world point, screen point, then a point local to this plate. If the last step
    // fails, the former position stays.
    if (!mTransform->ScreenToLocal({screen.x, screen.y}, mCanvasIns->EventCamera(), local)) return;
    currPos = local;
    mWarUnit->SetAnchoredPosition(local);
}

// One above the joystick panel: a panel at order 40 puts the buttons at 41. Without that view the
// canvas keeps its order.
void HUDFightPlate::SetWarUnitSortOrder() {
    const Ref<GUIManager> views = GUIManager::Instance();
    const Ref<IView> stick = views ? views->GetView(hud_role::kJoyStickPanel) : nullptr;
    if (stick && mWarCanvas) mWarCanvas->SetSortingOrder(stick->SortOrder() + 1);
}

// The click changes no state here; it passes the owner to the listeners of the event.
void HUDFightPlate::OnClickSealHandler(Ref<SceneObject>) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::QueltoBattleSealNpc, Any(ownerUnit));
}

void HUDFightPlate::OnClickChargeHandler(Ref<SceneObject>) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::QueltoBattleChargeNpc, Any(ownerUnit));
}

}  // namespace kage
