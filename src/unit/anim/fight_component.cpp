#include "unit/anim/fight_component.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "base/any.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "fx/effect_manager.h"
#include "fx/ui_effect_manager.h"
#include "net/model/game_scene_obj.h"
#include "net/model/stat_value.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/game_scene_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/carrier_npc_object.h"
#include "unit/npc/event_npc_object.h"
#include "unit/npc/npc_rules.h"

namespace kage {

namespace {

constexpr std::string_view kGarmentModel = "WaiyiModel";
constexpr std::string_view kGarmentShader = "Waiyi";
constexpr std::string_view kAlpha = "_Alpha";
// Models whose hits never flash.
constexpr std::string_view kUnflashedModels[] = {"10810022", "10810024"};
// Below this share of its HP the local player is near death.
constexpr float kNearDeath = 0.05f;

void Dispatch(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

bool LowQuality() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs && prefs->GameOptions_Quality() == GameDefine::GameQuality::Low;
}

int NpcTypeOf(const IUnitObject& unit) { return unit.DataObject ? unit.DataObject->QueryPropInt("NpcType") : 0; }

bool OneOf(int value, std::initializer_list<int> values) {
    for (const int v : values) {
        if (v == value) return true;
    }
    return false;
}

bool IsGarmentMaterial(const Shared<Material>& material) {
    return material && material->GetShader()->Name().find(kGarmentShader) != std::string::npos;
}

// Every skinned renderer below the model with the materials it draws with, each its own so that a change shows on
// this unit alone.
List<FightComponent::RendererMaterials> RecordRenderers(const Ref<SceneObject>& model) {
    List<FightComponent::RendererMaterials> recorded;
    for (const Ref<SkinnedMeshRenderer>& renderer : model->GetComponentsInChildren<SkinnedMeshRenderer>(true))
        recorded.Add({renderer, renderer->OwnMaterials()});
    return recorded;
}

}  // namespace

void FightComponent::Init() {
    BeginUse();
    InitRenderer();
    ResetRimState();
    mWaiyiSmr = nullptr;
    mWeiyi_mat = nullptr;
    mWeiyi_Playing = mWeiyi_Showing = false;
    mWeiyi_Speed = 0.015f;
    mWeiyi_Alpha = mWeiyi_AlphaShow = 0;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        // Init runs again for the next unit of the model, and the bus would call a listener added twice twice.
        const ObjectDelegate listener{this, &FightComponent::OnGameOptionChange};
        events->RemoveEventListener(ClientEventDefine::GameOption_QualityChange, listener);
        events->AddEventListener(ClientEventDefine::GameOption_QualityChange, listener);
    }
}

void FightComponent::ResetRimState() {
    mRimIntensity = 0;
    mRimIntensityMax = 4.5f;
    mRimIntensityIndex = 0.48f;
    mRimPower = 0.6f;
    mRimPowerMax = 2.5f;
    mRimPowerIndex = 0.15f;
    mRimFading = false;
}

void FightComponent::InitRenderer() {
    if (!UnitObject || !UnitObject->ModelObject) return;
    mwyTrans = FindGarmentModel();
    if (IsNpcUnit(UnitObject)) {
        if (!mNpcRenderers) mNpcRenderers = RecordRenderers(UnitObject->ModelObject);
    } else if (IsAnyPlayer(UnitObject)) {
        if (!mRoleRenderers) mRoleRenderers = RecordRenderers(UnitObject->ModelObject);
    }
}

void FightComponent::OnGameOptionChange(const Any& /*obj*/) { InitRenderer(); }

void FightComponent::InitRoleRendererOnPutCloth() {
    if (!UnitObject || !UnitObject->ModelObject || !IsAnyPlayer(UnitObject)) return;
    mRoleRenderers = RecordRenderers(UnitObject->ModelObject);
}

Ref<SceneTransform> FightComponent::FindGarmentModel() const {
    const Ref<SceneTransform> own = Transform();
    return own ? own->Find(kGarmentModel) : nullptr;
}

// ---- Hits

bool FightComponent::IsNearDeath(const GameSceneObj& player, int hp) {
    StatValue value = HpOf(player);
    value.current = hp;
    // Compared in single precision, as the threshold is written.
    return value.HasTotal() && static_cast<float>(value.Fill()) < kNearDeath;
}

void FightComponent::Hurt(Ref<IUnitObject> sender, int damage, int damageCate, int type) {
    if (!UnitObject) return;
    IUnitObject& unit = *UnitObject;
    const bool local = IsLocalPlayer(UnitObject);
    if (damage < 0) {
        bool flashes = true;
        for (const std::string_view model : kUnflashedModels) flashes = flashes && unit.ModelId != model;
        const int hp = unit.DataObject ? unit.DataObject->QueryPropInt(ClientConstDefine::Hp) : 0;
        if (flashes && static_cast<int64_t>(hp) + damage > 0) BeHurtRim();
        if (local && OneOf(type, {1, 17, 18, 25})) {
            Dispatch(ClientEventDefine::Role_HpHurt, Any(unit.DataObject && IsNearDeath(*unit.DataObject, hp)));
        }
    }
    ChangeHp(sender, damage, damageCate, type);
    if (!UnitObject) return;
    if (local) {
        Dispatch(ClientEventDefine::RoleBeHurtEvent);
        if (unit.AnimatorComponent && unit.AnimatorComponent->isGather())
            Dispatch(ClientEventDefine::RoleHurtBreakGatherEvent);
    }
    if (local && damage < 0 && sender) {
        const bool byPlayer = IsOtherPlayer(sender);
        const bool byBoss =
            IsNpcUnit(sender) && sender->DataObject &&
            OneOf(NpcTypeOf(*sender), {NORMAL_NPC_TYPE::NPC_TYPE_BOSS, NORMAL_NPC_TYPE::NPC_TYPE_NORMAL_BOSS,
                                       NORMAL_NPC_TYPE::NPC_TYPE_WORLD_BOSS});
        if (byPlayer || byBoss) unit.SetIsTransfer(false);
    }
}

void FightComponent::ChangeHp(Ref<IUnitObject> sender, int changeHp, int damageCate, int type) {
    if (!UnitObject || UnitObject->IsDead()) return;
    IUnitObject& unit = *UnitObject;
    const bool byLocal = IsLocalPlayer(sender);
    const bool byCarrier = static_cast<bool>(sender.As<CarrierNpcObject>());
    if (byLocal || IsLocalPlayer(UnitObject) || byCarrier) {
        const int npcType = NpcTypeOf(unit);
        if (UnitObject.As<EventNpcObject>() && npcType != NORMAL_NPC_TYPE::NPC_TYPE_WORLD_Chump) return;
        const long long shown = std::min<long long>(std::llabs(changeHp), std::numeric_limits<int>::max());
        unit.ShowBloodNumber(static_cast<int>(shown), type);
        if (!UnitObject) return;
        if (byLocal && npcType == NORMAL_NPC_TYPE::NPC_TYPE_WORLD_Chump && OneOf(type, {1, 18, 27}))
            Dispatch(ClientEventDefine::ChumpDamage, Any(static_cast<int32_t>(changeHp)));
    }
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if ((damageCate == 2 || damageCate == 3) && (byLocal || byCarrier) && OneOf(type, {1, 17, 18}) &&
        !(scenes && scenes->OtherPlayerEffectLow))
        Dispatch(ClientEventDefine::MainPanel_ComboMsg);
}

// ---- Death

void FightComponent::PlayDeadEffect() {
    if (LowQuality() || !UnitObject || !IsNpcUnit(UnitObject) || !UnitObject->DataObject) return;
    const std::string script = UnitObject->DataObject->QueryPropString("Script");
    if (script != "NormalNpc" && script != "SkillNpc" && script != "SpecialNpc" && script != "GroupNpc") return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(UnitObject->DataObject->QueryPropInt64("ConfigID"));
    if (!row || row->DeadEffect == 0) return;
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlayEffect(UnitObject, UnitObject->Position(), row->DeadEffect, nullptr, false);
}

// ---- Stone

void FightComponent::SetEffectStone(bool stone) {
    InitRenderer();
    if (!stone) {
        ResetMat();
        return;
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    const UseRef<FightComponent> use(this);
    const LoadComplete complete = [use](const Any& o, const Any& obj) {
        if (use) use->LoadStoneMatComplate(o, obj);
    };
    resources->LoadAsset(ResourcesDefine::mCharacterMatEffectStone, complete, {}, IResExtend::Mat, true, false);
}

void FightComponent::LoadStoneMatComplate(const Any& o, const Any& /*obj*/) {
    const Shared<Material> stone = o.TryAs<Shared<Material>>().value_or(nullptr);
    if (!stone) return;
    InitRenderer();
    if (!mRoleRenderers) return;
    for (const RendererMaterials& entry : *mRoleRenderers) {
        if (!entry.renderer) continue;
        List<Shared<Material>> materials = entry.renderer->SharedMaterials();
        if (materials.IsEmpty()) continue;
        materials[0] = stone;
        entry.renderer->SetSharedMaterials(std::move(materials));
    }
}

void FightComponent::ResetMat() {
    if (!UnitObject) return;
    const std::optional<List<RendererMaterials>>& map = IsNpcUnit(UnitObject) ? mNpcRenderers : mRoleRenderers;
    if (!map) return;
    // A renderer that went with a costume change is passed over, for NPCs as for players.
    for (const RendererMaterials& entry : *map) {
        if (entry.renderer) entry.renderer->SetSharedMaterials(entry.materials);
    }
}

// ---- The outer garment

void FightComponent::TakeGarment(Ref<SceneTransform> model) {
    if (!model) return;
    mWaiyiSmr = model->Object()->GetComponent<SkinnedMeshRenderer>();
    mWeiyi_mat = nullptr;
    if (!mWaiyiSmr) return;
    for (const Shared<Material>& material : mWaiyiSmr->OwnMaterials()) {
        if (IsGarmentMaterial(material)) {
            mWeiyi_mat = material;
            break;
        }
    }
}

void FightComponent::OnShowWYEffect() {
    mWeiyi_AlphaShow = 0;
    mWeiyi_Showing = false;
    if (mWeiyi_mat) mWeiyi_mat->SetFloat(kAlpha, 0);
    if (!mWaiyiSmr && mwyTrans) TakeGarment(mwyTrans);
    mWeiyi_Showing = true;
}

void FightComponent::OnPlayWYEffect() {
    mWeiyi_Alpha = 1;
    mWeiyi_Playing = mWeiyi_Showing = false;
    if (mWeiyi_mat) mWeiyi_mat->SetFloat(kAlpha, 1);
    if (!mWaiyiSmr) {
        mwyTrans = FindGarmentModel();
        TakeGarment(mwyTrans);
    }
    mWeiyi_Playing = true;
}

void FightComponent::OnUpdateWYHide() {
    if (!mWeiyi_Playing || !mWeiyi_mat) return;
    mWeiyi_Alpha -= mWeiyi_Speed;
    if (mWeiyi_Alpha <= 0) {
        mWeiyi_Alpha = 0;
        mWeiyi_Playing = false;
    }
    mWeiyi_mat->SetFloat(kAlpha, mWeiyi_Alpha);
}

void FightComponent::OnUpdateWYShow() {
    if (!mWeiyi_Showing || !mWeiyi_mat) return;
    mWeiyi_AlphaShow += 2 * mWeiyi_Speed;
    if (mWeiyi_AlphaShow >= 1) {
        mWeiyi_AlphaShow = 1;
        mWeiyi_Showing = false;
    }
    mWeiyi_mat->SetFloat(kAlpha, mWeiyi_AlphaShow);
}

void FightComponent::ResetWaiyi() {
    if (mWaiyiSmr && mWeiyi_mat) mWeiyi_mat->SetFloat(kAlpha, 1);
}

// ---- Duel overlay

void FightComponent::PlayDuelEffect() {
    DestroyDuelEffect();
    const Ref<GUIManager> gui = GUIManager::Instance();
    const UseRef<FightComponent> use(this);
    const SceneObjectDelegate complete = [use](Ref<SceneObject> go) {
        // An overlay that arrives for a unit that has gone, or for the model's next unit, goes straight back.
        if (!use || !use->UnitObject) {
            if (go) UIEffectManager::DestoryEffect(go);
            return;
        }
        use->LoadDuelEffectComplete(go);
    };
    UIEffectManager::GetUIEffect(ResourcesDefine::mRoleDuelEffect, complete, gui ? gui->ExtendEffectParent() : nullptr,
                                 false, false);
}

void FightComponent::LoadDuelEffectComplete(Ref<SceneObject> go) {
    if (mDuelEffect && mDuelEffect != go) UIEffectManager::DestoryEffect(mDuelEffect);
    mDuelEffect = go;
}

void FightComponent::DestroyDuelEffect() {
    if (!mDuelEffect) return;
    UIEffectManager::DestoryEffect(std::exchange(mDuelEffect, nullptr));
}

void FightComponent::SetInvisible(bool /*visible*/) {}

void FightComponent::OnFrame() {
    FadeRim();
    OnUpdateWYHide();
    OnUpdateWYShow();
}

void FightComponent::Clear() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->RemoveEventListener(ClientEventDefine::GameOption_QualityChange,
                                    {this, &FightComponent::OnGameOptionChange});
    DestroyDuelEffect();
    ResetWaiyi();
    ResetRim();
    ResetMat();
    if (UnitObject) {
        if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(RimTimerKey(), true);
    }
    // Whatever this unit armed falls silent now, even if the model serves another unit within the frame.
    EndUse();
    UnitObject = nullptr;
    ResetRimState();
    mWeiyi_Playing = false;
    mWeiyi_Alpha = 0;
    mWaiyiSmr = nullptr;
    mWeiyi_mat = nullptr;
    mwyTrans = nullptr;
}

}  // namespace kage
