// A unit from creation to teardown: its base properties, its model from the pool or a load, the set-up of that model,
// the tick of its components, and the teardown that gives model and holder back.
#include <cmath>
#include <string_view>

#include "base/dynamic_cast.h"
#include "combat/arrow_aim_component.h"
#include "combat/buff_component.h"
#include "combat/skill_component.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/core/game_data.h"
#include "config/items/fashion_data.h"
#include "config/world/npc_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "fx/effect_manager.h"
#include "fx/nc_resume.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/model/record_system.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/attachment_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/script_anim_compnent.h"
#include "unit/anim/weapon_awatar.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/base/internal/unit_registrations.h"
#include "unit/base/unit_appearance_rules.h"
#include "unit/base/visual_object_manager.h"
#include "unit/move/fly_component.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/partner_npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/drop_jump_out.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kRolePoolPrefix = "Role_";
constexpr std::string_view kLookAtPoint = "LookAtPoint";
constexpr std::string_view kJoyLockGo = "JoyLockGo";
constexpr std::string_view kFightBackRecord = "fight_back_rec";
constexpr std::string_view kUpdateHudTimer = "updateHUD";
// The automatic potions are tried on each 20th frame, which is three times a second at 60 frames a
// second.
constexpr int kAutoPotionFrames = 20;
// A model's capsule, in metres.
constexpr float kModelCapsuleRadius = 0.25f;
constexpr float kModelCapsuleHeight = 1.52f;
// The hit points of a big boss are children named "1" to "10".
constexpr int kBigBossHitPoints = 10;
// A drop unit's jump-out: metres from the local player, and seconds before it is tested.
constexpr float kDropPickRange = 1.0f;
constexpr float kDropDelay = 2.0f;
constexpr std::string_view kSendGift = "SendGift";

// The NPC scripts whose first appearance plays the row's birth effect.
constexpr std::string_view kBornEffectScripts[] = {"NormalNpc", "SkillNpc",   "GuideNpc",  "SummonNpc",
                                                   "EventNpc",  "PartnerNpc", "SpecialNpc"};

bool IsRoleOrPlayer(const IUnitObject& unit) {
    return DynamicCast<const RoleObject>(&unit) || DynamicCast<const PlayerObject>(&unit);
}

// Without a preferences manager the answer is false for whichever quality is asked. The birth
// effect, which asks for "High", then stays off, while the outline, which asks for not "Low", is
// on.
bool IsQuality(std::string_view quality) {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs && prefs->GameOptions_Quality() == quality;
}

// Hangs the model from its holder without keeping its world position, then clears the local
// offset. A pooled model may still carry the offset of its last use.
void ParentAtOrigin(const Ref<SceneObject>& model, const Ref<SceneTransform>& parent) {
    const Ref<SceneTransform> node = model->Transform();
    node->SetParent(parent, false);
    node->SetLocalPosition({});
    node->SetLocalRotation({});
}

}  // namespace

// ---- Creation

void IUnitObject::CreateObject() {
    if (!DataObject) return;
    ObjectID = Ident.ToString();
    Job = DataObject->QueryPropInt("Job");
    SelfVisible = true;
    if (const std::optional<std::string> step = GameData::GetGameData("WalkStep")) {
        CanMoveHeight = GameTools::FloatParse(*step);
    }
    // Sex is read for the local player and other players only; on other units the field keeps its
    // value.
    const bool roleOrPlayer = IsRoleOrPlayer(*this);
    if (roleOrPlayer) Sex = DataObject->QueryPropInt("Sex");

    std::string resource = DataObject->QueryPropString("Resource");
    mRGuid = DataObject->QueryPropInt64("RGuid");
    mIsDead = DataObject->QueryPropInt("Dead") == 1;
    // The name becomes part of a resource path, so one that is not plain is logged and handled as
    // if it were empty.
    if (!UnitAppearanceRules::IsPlainModelName(resource)) {
        LogManager::LogError("unit ", ObjectID, " has the model name \"", resource, "\", which is not a plain name");
        resource.clear();
    }
    // A repeated call with the same model stops here. Past this point handlers are registered and
    // a load is started, and neither should happen twice for one model.
    if (resource == ModelId) return;
    ModelId = resource;
    SetIsArrow();
    if (resource.empty()) return;

    // The handlers go in before LoadModel, since a pooled model is completed inside that call and
    // not in a later frame.
    RegisterCreationHandlers(*this, roleOrPlayer);
    if (roleOrPlayer) {
        const Ref<SceneTransform> holder = Object()->Transform();
        // The look-at point hangs from the holder and not from the model, so it outlasts a change
        // of model. One that is already there is used again; only its place is reset.
        Ref<SceneTransform> look = holder->Find(kLookAtPoint);
        if (!look) look = SceneObject::Create(std::string(kLookAtPoint))->Transform();
        mLookAt = look;
        LookAtPoint = look;
        look->SetParent(holder, false);
        look->SetLocalPosition(mDefaultLookAtPos);
        look->SetLocalRotation({});
    }
    LoadModel();
    SetWillInfo(DataObject->QueryPropInt("WillRecoverTime"));
}

// ---- The model's path and load

std::string IUnitObject::GetResPath() {
    // The empty model applies to other players only, and is chosen before any property is read. On
    // other units the flag has no effect here.
    if (IsEmptyRes && DynamicCast<PlayerObject>(this)) {
        return ResourcesDefine::GetCharacterRolePath() + ResourcesDefine::mPlayerEmptyRes;
    }
    std::string name = DataObject ? DataObject->QueryPropString("Resource") : std::string();
    const int64_t transfiguration = DataObject ? DataObject->QueryPropInt64("TransfigurationModel") : 0;
    // A transfiguration takes the place of the normal model: the value 305 gives the name "305".
    // GetModelLoadPath is told of it, so that the costume does not replace it in turn.
    if (transfiguration > 0) name = std::to_string(transfiguration);
    if (!UnitAppearanceRules::IsPlainModelName(name)) return {};
    if (IsRoleOrPlayer(*this)) return GetModelLoadPath(name, transfiguration > 0);
    // A unit that is neither a player nor one of the two NPC classes gets an empty path. Partners
    // are settled before the script is looked at, and a statue takes its model from the role
    // folder, as players do.
    if (!DynamicCast<NpcObject>(this) && !DynamicCast<PartnerNpcObject>(this)) return {};
    if (DynamicCast<PartnerNpcObject>(this)) return ResourcesDefine::GetCharacterPartnerPath() + name;
    if (Script() == "StatueNpc") return ResourcesDefine::GetCharacterRolePath() + name;
    return ResourcesDefine::GetCharacterNpcPath() + name;
}

std::string IUnitObject::GetModelLoadPath(const std::string& modelResource, bool InChangeModel) {
    // Called for what it stores; the result is ignored because a load is already under way. It
    // brings mFashionID up to date for the test below, and a later clothing event with the same id
    // asks for no further reload.
    UpdateFashionID();
    std::string name = modelResource;
    if (!InChangeModel && mFashionID >= 1) {
        // The costume is a whole model, so its ModelID replaces the body's name. If the row is
        // missing the body's own model is kept.
        if (const Shared<FashionItem> fashion = FashionData::GetFashionItem(mFashionID)) name = fashion->ModelID;
    }
    return ResourcesDefine::GetCharacterRolePath() + name;
}

// The local player's models are pooled apart, so that they are never handed to another unit.
void IUnitObject::LoadModel() {
    const std::string path = GetResPath();
    const std::string key = DynamicCast<RoleObject>(this) ? std::string(kRolePoolPrefix) + path : path;
    const Ref<PoolManager> pool = PoolManager::Instance();
    // A pooled model skips the load and is completed before LoadModel returns; callers must not
    // count on the work being done later.
    if (pool && pool->InPool(key)) {
        if (IsDestroyed) return;
        // An earlier load may still be running. With the key cleared, its completion no longer
        // matches and is dropped, so it cannot replace the pooled model taken here.
        mLoadingModelKey.clear();
        const Ref<SceneObject> model = pool->GetPool(key);
        if (model && model->GetComponent<NcResume>()) GameTools::ResumeEffect(model->Transform());
        InstantiateComplete(model);
        return;
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    // The key is stored before the request is made, so that a completion which comes within the
    // call already finds it. The same key goes along as the request's data and is compared in
    // LoadModelComplete.
    mLoadingModelKey = key;
    resources->LoadAsset(path, {this, &IUnitObject::LoadModelComplete}, key, IResExtend::Prefab, true, true);
}

// A completion for an older request, or for a unit already torn down, drops what was loaded.
void IUnitObject::LoadModelComplete(const Any& o, const Any& obj) {
    const std::string key = obj.TryAs<std::string>().value_or(std::string());
    if (IsDestroyed || key != mLoadingModelKey) return;
    mLoadingModelKey.clear();
    const Ref<SceneObject> original = o.TryAs<Ref<SceneObject>>().value_or(nullptr);
    if (!original) return;
    const Ref<SceneObject> model = SceneObject::Instantiate(original, Vector3{}, Quaternion{});
    // The copy gets the pool key as its name, so that it goes back to the place where LoadModel
    // looks for it, including the local player's prefix.
    model->SetName(key);
    InstantiateComplete(model);
    SetShadowCastingMode(ModelObject);
}

// ---- Instantiation

void IUnitObject::InstantiateComplete(Ref<SceneObject> go) {
    // Both ways of getting a model end here, and a change of model comes through again on the same
    // unit. What is made per model is therefore replaced, and what belongs to the unit is guarded
    // so that it happens once.
    if (!go) return;
    const bool roleOrPlayer = IsRoleOrPlayer(*this);
    const auto* npc = DynamicCast<NpcObject>(this);
    // A model may arrive on the invisible layer and would then stay unseen. It is moved to the
    // layer of its kind before the unit notes the layer below.
    if (go->Layer() == Layers::kInvisible) {
        GameTools::SetLayer(go->Transform(), roleOrPlayer ? Layers::kPlayer : Layers::kNpc);
    }
    Layer = go->Layer();
    if (const Ref<CapsuleCollider> capsule = go->GetComponent<CapsuleCollider>()) {
        capsule->SetRadius(kModelCapsuleRadius);
        capsule->SetHeight(kModelCapsuleHeight);
    }
    SetCompleteInfo(go, false);
    // Without a data object the model is not the unit's; it goes back rather than hang about unowned.
    if (ModelObject != go) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(go, false);
        return;
    }

    const Ref<SceneTransform> root = go->Transform();
    HeadPoint = root->Find("Headpoint");
    if (DynamicCast<RoleObject>(this)) {
        // This object survives scene changes and is not a child of the model, so the one from the
        // previous model has to be removed here or it would remain.
        if (mJoyLockGo) SceneObject::Destroy(mJoyLockGo);
        mJoyLockGo = SceneObject::Create(std::string(kJoyLockGo));
        mJoyLockGo->Transform()->SetPosition(Position());
        mJoyLockGo->Transform()->SetRotation(Rotation());
        mJoyLockGo->KeepAcrossScenes();
    }
    // The head point's own place is remembered, so that DestroyObject can put it back before the
    // model is used by another unit.
    if (HeadPoint) HeadPointLocalPos = HeadPoint->LocalPosition();
    HitPoint = root->Find("Hitpoint");
    EmitTransform = root->Find("Emit");
    BossHurtPoint = root->Find("JumpZipoint");
    if (npc && mNpcConfigData && mNpcConfigData->IsBigBoss) {
        WorldBossHitPoint.Clear();
        if (const Ref<SceneTransform> points = root->Find("WorldBossHitPoint")) {
            for (int number = 1; number <= kBigBossHitPoints; ++number) {
                // The list counts from 0 and the names from 1: the child "4" ends up at index 3.
                WorldBossHitPoint.Add(points->Find(std::to_string(number)));
            }
        }
    }
    TalkCameraPoint = root->Find("TalkCameraPoint");
    PlayBornEffect();
    StartDropJumpOut();

    // SetCompleteInfo has already made this call, but before the points of the body were looked
    // up. It is made again with them in place.
    OnDeadChange(nullptr);
    MakeInstantiationBindings(*this, roleOrPlayer);
    // The record callback belongs to the unit, not to the model. The flag keeps a second model
    // from registering it again, and DestroyObject uses the same flag to take it off.
    if (roleOrPlayer && !mRecordListened) {
        RecordSystem::RegistRecordCallback(kFightBackRecord, Listener<IRecord>(this), ObjectID);
        mRecordListened = true;
    }

    IsOperateLiftState();
    OnCreateCallback();
    // A new model stands in its idle pose: a carry under way holds its load up in this model's hands.
    ShowCarryPose(false);
    // This follows the carry pose, which may change the animation, so that a player who is dead
    // ends up lying down.
    if (roleOrPlayer) CheckPlayerBornDead();
    // The avatar is made once and then given each new model. The weapon look is applied after
    // SetModel, as it has to go onto the new model.
    if (!mWeaponAwatar) mWeaponAwatar = MakeShared<WeaponAwatar>(this);
    mWeaponAwatar->SetModel(ModelObject, Job);
    UpdateWeaponClothing();
    ChangeOutline(!IsQuality("Low"));
}

// The birth effect plays once per ident until the registry is cleared, and only on the highest quality.
void IUnitObject::PlayBornEffect() {
    // A BornEffect of 0 means that the row has none. The cheap tests on row and script come first,
    // before the registry is asked.
    if (!mNpcConfigData || mNpcConfigData->BornEffect == 0) return;
    if (std::ranges::find(kBornEffectScripts, Script()) == std::end(kBornEffectScripts)) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units || units->GetBornedUnitObject(Ident) || !IsQuality("High")) return;
    if (const Ref<EffectManager> effects = EffectManager::Instance()) {
        effects->PlayEffect(this, Position(), mNpcConfigData->BornEffect, nullptr, false);
    }
}

// Lets a dropped item fly from its source to the place the server gave it. The unit is first moved
// to the source, and the component receives the old place as the landing. A new model runs this
// again, so the component of the last one is replaced.
void IUnitObject::StartDropJumpOut() {
    const std::string script = Script();
    const bool groupDrop = script == "GroupPKGatherNpc";
    if (!groupDrop && script != "ItemDropsNpc") return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    SceneObject::Destroy(dropJumpOutCom);
    dropJumpOutCom = Object()->AddComponent<DropJumpOut>();
    // The landing must be read before SetPosition moves the unit to its source; afterwards the
    // server's place would be gone.
    const Vector3 landing = Position();
    if (groupDrop) {
        dropJumpOutCom->SetDropType(DropJumpOut::DorpNpcType::P15V15Drop);
        const Ref<IUnitObject> master =
            units ? units->FindUnitObject(DataObject->QueryPropObject("MasterID")) : nullptr;
        // If the master is not in view there is no place to start from. The item stays at its
        // landing and gets no flight data.
        if (!master) return;
        SetPosition(master->Position());
        dropJumpOutCom->SetData(landing, kDropPickRange, kDropDelay, true);
        return;
    }
    dropJumpOutCom->SetDropType(DropJumpOut::DorpNpcType::MarryItemDrop);
    // A missing constant reads as config id 0, which no NPC has.
    const auto giver = [&](std::string_view key) -> Ref<IUnitObject> {
        const std::optional<std::string> id = GameData::GetGameData(key);
        return units && id ? units->FindUnitObjectByConfigId(GameTools::LongParse(*id)) : nullptr;
    };
    const Ref<IUnitObject> first = giver("MarrySendGiftNpc1");
    const Ref<IUnitObject> second = giver("MarrySendGiftNpc2");
    // The second giver plays its gesture even if the first is absent. The flight starts from the
    // first one alone, so without it the item stays where it is.
    if (const Ref<NpcObject> npc = second.As<NpcObject>()) npc->PlayAction(std::string(kSendGift));
    if (!first) return;
    if (const Ref<NpcObject> npc = first.As<NpcObject>()) npc->PlayAction(std::string(kSendGift));
    SetPosition(first->Position());
    dropJumpOutCom->SetMarryData(landing, kDropPickRange, kDropDelay, true);
}

// Makes the model the unit's own. Without a data object ModelObject is left as it was, and
// InstantiateComplete tells from that difference that the model was not accepted.
void IUnitObject::SetCompleteInfo(Ref<SceneObject> go, bool) {
    if (!DataObject || !go) return;
    ModelObject = go;
    EmitTransform = go->Transform()->Find("Emit");
    AddAnimator();
    // DestroyObject clears the holder's transform, so there may be nothing to hang the model from.
    // The model is already stored by then, but is neither placed nor scaled.
    if (!mTransform) return;
    ParentAtOrigin(go, mTransform);
    const Vector3 scale(DataObject->QueryPropFloat("sx"), DataObject->QueryPropFloat("sy"),
                        DataObject->QueryPropFloat("sz"));
    // NaN fails these tests too, and so leaves the model's own scale.
    if (scale.x > 0 && scale.y > 0 && scale.z > 0) {
        // The server's scale counts only when all three parts are above zero: (1.2, 1.2, 1.2) is
        // applied, while (1, 1, 0) leaves the model as it was built. The flag records that the
        // scale came from the server.
        mServerScaled = true;
        SetScale(scale);
        ChangeResourceScale = scale;
    }
    OnDeadChange(nullptr);
}

// ---- Small steps

void IUnitObject::SetIsArrow() {
    if (ModelId == ResourcesDefine::mArrowFlag) mIsArrow = true;
}

// Reads one or two ranges from the game constant named after the model: "12.5,30" gives 12.5 and
// 30. An absent or empty constant changes neither field, and NPCs are left out.
void IUnitObject::SetParabolaDistanceData(const std::string& modelId) {
    if (DynamicCast<NpcObject>(this)) return;
    const std::optional<std::string> text = GameData::GetGameData("ParabolaDistance_" + modelId);
    if (!text || text->empty()) return;
    const size_t comma = text->find(',');
    // Without a comma the position is npos, and substr then takes the whole text as the first
    // number.
    mParabolaDistance1 = GameTools::FloatParse(std::string_view(*text).substr(0, comma));
    // With one number only, the second range stays as it was.
    if (comma != std::string::npos)
        mParabolaDistance2 = GameTools::FloatParse(std::string_view(*text).substr(comma + 1));
}

// Copies the fields of the NPC row onto the unit, where they can be read without the row. With no
// row the fields keep their values.
void IUnitObject::SetNpcItemInfo() {
    const Shared<NpcItem> row = mNpcConfigData;
    if (!row) return;
    interactiveBubble = row->InteractiveBubble;
    interactiveAction = row->InteractiveAction;
    breakTime = row->BreakTime;
    warNpcType = row->WarNpcType;
    concernFuncId = row->ConcernFuncId;
    gatherItemType = row->GatherItemType;
    carryType = row->CarryType;
    gatherType = row->GatherType;
    partnerId = row->PartnerID;
    gatherOverPanel = row->GatherOverPanel;
    socialActionId = row->SocialActionId;
    gatherIconName = row->GatherIconName;
    gatherToolType = row->ToolType;
    toolLevelLimit = row->ToolLevelLimit;
    costVigour = row->CostVigour;
    costDurability = row->CostDurability;
    lowYield = row->LowYield;
    questLimitStr = row->QuestLimitStr;
}

// Tells whether the local player is this unit's master. Without a local player or a data object
// the answer is false, so two empty idents are not compared by mistake.
bool IUnitObject::MasterRole() const {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !DataObject) return false;
    return DataObject->QueryPropObject("MasterID") == role->Ident;
}

void IUnitObject::CheckPlayerBornDead() {
    // Only a unit that is dead when this runs is put into the lying state, and it goes there
    // directly. Without an animator there is nothing to pose.
    if (!DataObject || DataObject->QueryPropInt("Dead") != 1 || !AnimatorComponent) return;
    AnimatorComponent->ForcePlayAction("GetHitGroundLay", true, false, 0);
}

void IUnitObject::OnCreateCallback() {
    if (linkObj && LinkStarted(*linkObj)) {
        // The listener is copied before it is called. The callback may clear or replace the
        // member, and a function must not be destroyed while it runs.
        const LinkListener own = linkListener;
        own();
    }
    // Other units may have linked to this one while it had no model. Their side of the link is
    // brought up to date now that there is something to attach to.
    if (!cacheLinkNpcList.IsEmpty()) {
        const LinkListener reverse = linkToListener;
        reverse();
    }
}

// ---- The tick

void IUnitObject::OnUpdate() {
    // Nothing ticks before the model has arrived, so a component's update can count on model and
    // data object at its start.
    if (!ModelObject || !DataObject || IsDestroyed) return;
    if (!mLoadSampled) {
        const Ref<NavMeshDataManager> navigation = NavMeshDataManager::Instance();
        if (navigation && navigation->ApplyGravity()) {
            // Setting the unit to its own position looks pointless, but it places the unit again
            // now that the navigation data is ready. Until then it is tried in each tick, and
            // afterwards the flag stops it.
            SetPosition(Position());
            mLoadSampled = true;
        }
    }
    // Only an NPC that stands still is turned here, and only for the listed script, types or
    // state. One that is moving is left to its movement.
    if (DynamicCast<NpcObject>(this) && !IsMoving()) {
        const int state = DataObject->QueryPropInt("CurState");
        if (Script() == "GuideNpc" || NpcType == 2 || NpcType == 3 || NpcType == 7 || NpcType == 15 || state == 8) {
            Rotate();
        }
    }
    if (mIsCarrier) CarrierRotate();
    WillAdd();
    // A component may tear the unit down; the rest of the tick is then skipped.
    if (MoveComponent) MoveComponent->UpdateMove();
    if (IsDestroyed) return;
    if (FlyComponent) FlyComponent->UpdateFly();
    if (IsDestroyed) return;
    OnShowSpeakUITimer();
    if (FSMComponent) FSMComponent->OnUpdate();
    if (IsDestroyed) return;
    if (AnimatorComponent) AnimatorComponent->OnUpdate();
    if (IsDestroyed) return;
    if (SkillComponent) SkillComponent->OnUpdate();
    if (IsDestroyed) return;
    if (BuffComponent) BuffComponent->OnUpdate();
    if (IsDestroyed) return;
    if (AttachmentComponent) AttachmentComponent->OnUpdate();
    if (ArrowAIMComponent) ArrowAIMComponent->OnUpdate();
    if (AutoFightComponent) AutoFightComponent->OnUpdate();
    if (IsDestroyed) return;
    if (ScriptAnimCompnent) ScriptAnimCompnent->OnUpdate();
    if (IsDestroyed) return;
    UpdateStoryCopyNpc();
    if (IsDestroyed) return;
    // The frame count is common to the whole program, so units do this in the same frame, for
    // example 20, 40 and 60.
    if (Time::FrameCount() % kAutoPotionFrames == 0) {
        SetAutoRedDrug();
        SetAutoBlueDrug();
    }
}

// ---- Teardown

void IUnitObject::DestroyObject() {
    // A second call does nothing, so objects are not given back to the pool twice. The flag is set
    // only further down: the bubble, the lock and the destroy effect are still handled as for a
    // living unit.
    if (IsDestroyed) return;
    ShowSpeakUI(false, "", -1);
    ShowEmoji(false, "");
    if (DynamicCast<NpcObject>(this) || DynamicCast<PlayerObject>(this)) {
        const Ref<RoleObject> role = LocalPlayer();
        // The local player must not go on aiming at a unit that is leaving. The target is compared
        // by ident, and a lock on some other unit is kept.
        if (role && role->mLockTarget && role->mLockTarget->Ident == Ident) role->LockTargetClear();
    }
    if (mSuperEffect) SceneObject::Destroy(mSuperEffect->Object());
    mSuperEffect = nullptr;
    SceneObject::Destroy(dropJumpOutCom);
    dropJumpOutCom = nullptr;
    SceneObject::Destroy(mPkFlagEffect);
    mPkFlagEffect = nullptr;
    mPropChangeDicts.Clear();
    PlayDestroyEffect();

    // From here on the tick stops at its next test, and LoadModelComplete and LoadModel refuse a
    // model. The flag is up before the components are taken down, so calls they cause see a unit
    // that is ending.
    IsDestroyed = true;
    mLoadingModelKey.clear();
    UnBindProp();
    if (mRecordListened) {
        RecordSystem::UnRegistRecordCallback(kFightBackRecord, Listener<IRecord>(this), ObjectID);
        mRecordListened = false;
    }
    RemoveLinkData();
    SetIsTransfer(false);
    // The waiting timers are the local player's alone: another unit leaving the view keeps them.
    if (UnitKinds::IsRole(*this)) RemoveTransferTimers();
    mTransform = nullptr;
    // The head point may have been moved during use. It is put back while the pointer is still
    // held, so that the next user of the model finds it where it was built.
    if (HeadPoint) HeadPoint->SetLocalPosition(HeadPointLocalPos);
    HeadPoint = nullptr;
    HitPoint = nullptr;
    WorldBossHitPoint.Clear();
    BossHurtPoint = nullptr;
    TalkCameraPoint = nullptr;
    // The foot trails hang from the model's bones. They go back to their own pool before the
    // components are taken down, so that they do not leave with the model.
    CollectQuickRunEffect();
    DestroyComponent(true);

    mFashionParts.Clear();
    mJewelryParts.Clear();
    matFashionColor = nullptr;
    // The loop effect is pooled and not destroyed, and the pointer is cleared either way, so that
    // the unit keeps no hold on an object that another may be using.
    if (mWillLoopEffect) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(mWillLoopEffect, false);
    }
    mWillLoopEffect = nullptr;
    // The power-passing effect loops where the unit stood until it is given back.
    if (mCgEffect) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(mCgEffect, false);
    }
    mCgEffect = nullptr;
    // The holder goes near the end, after the parts that hung from it have been taken off or given
    // back.
    if (const Ref<VisualObjectManager> holders = VisualObjectManager::Instance()) holders->DeleteVisualObject(Index);
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(kUpdateHudTimer, false);
    // It was kept across scenes, so a change of scene would not remove it; the unit has to do so
    // itself.
    SceneObject::Destroy(mJoyLockGo);
    mJoyLockGo = nullptr;
}

}  // namespace kage
