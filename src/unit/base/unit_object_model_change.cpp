// How a living unit swaps its model: transformations, costume reloads and a player's return from the placeholder, and
// the local player's control data and skills that follow the shape.
#include <optional>
#include <string>

#include "base/dynamic_cast.h"
#include "combat/skill_component.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/attachment_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/weapon_awatar.h"
#include "unit/anim/weapon_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/base/unit_appearance_rules.h"
#include "unit/move/move_component.h"
#include "unit/npc/partner_npc_object.h"
#include "unit/player/role_object.h"

namespace kage {

namespace {

constexpr std::string_view kOwnModel = "0";
constexpr std::string_view kAutoFightPauseTimer = "RoleAutoFightChangeResource";
constexpr float kAutoFightPauseSeconds = 1.5f;
// The local player's pool keys, so that its model never mixes with another player's of the same file.
constexpr std::string_view kRoleKeyPrefix = "Role_";
constexpr std::string_view kStatueNpc = "StatueNpc";

Shared<ChangeRoleData> ShapeRow(std::string_view modelId) {
    return SkillData::GetChangeRoleInfo(GameTools::LongParse(modelId));
}

// The local player takes up the lock-on, turning, attack timing and jump ranges of a shape, and gets the basic skills
// of its row: none without a row or with too short a list, which leaves its skill ids as they are.
std::optional<UnitAppearanceRules::ShapeSkills> TakeShapeControls(RoleObject& role, const std::string& res) {
    role.SetLockData(res);
    role.SetRotateLerpData(res);
    role.SetAtkUpTimeData(res);
    role.SetParabolaDistanceData(res);
    const auto row = ShapeRow(res);
    return row ? UnitAppearanceRules::ParseShapeSkills(row->Skills) : std::nullopt;
}

void GiveBack(Ref<SceneObject> model) {
    if (!model) return;
    if (const auto pool = PoolManager::Instance())
        pool->AddPool(model);
    else
        SceneObject::Destroy(model);
}

}  // namespace

std::string IUnitObject::ReloadTimerKey() const { return "OnResourceChange_" + Ident.ToString(); }

void IUnitObject::OnModelChange(const std::string& /*propName*/) {
    if (UnitKinds::IsPlayer(*this) && IsEmptyRes) return;
    const int64_t id = DataObject ? DataObject->QueryPropInt64("TransfigurationModel") : 0;
    if (id != 0) {
        ChangeResource = true;
        ResetBindModelPoint();
    } else {
        ChangeResource = false;
    }
    OnResourceChange(std::to_string(id));
}

void IUnitObject::OnResourceChange(const std::string& resource) {
    if (IsDestroyed) return;
    auto* role = DynamicCast<RoleObject>(this);
    if (role) {
        StopAutoMove(true, true);
        if (SkillComponent) SkillComponent->OnSkillMovementCompleteCallback();
        if (AutoFightComponent) {
            AutoFightComponent->IsChangeResource = true;
            if (const auto timers = TimerManager::Instance()) {
                timers->RemoveTimer(kAutoFightPauseTimer);
                timers->AddOnceTimer(kAutoFightPauseTimer, kAutoFightPauseSeconds,
                                     TimerCallback(this, &IUnitObject::RoleAutoFightChangeResourceComplete), {});
            }
        }
    }
    if (AutoFightComponent) LastAutoFight = AutoFightComponent->AutoFight();
    if (resource == kOwnModel) {
        ModelId = DataObject ? DataObject->QueryPropString("Resource") : std::string();
        SetIsArrow();
        if (role) {
            ChangeResource = false;
            SetChangeRoleBack(ModelId);
        }
    } else {
        ChangeResource = true;
        ModelId = resource;
        SetIsArrow();
        if (role) SetChangeRoleData(ModelId);
    }
    if (role || UnitKinds::IsPlayer(*this)) {
        if (AnimatorComponent) AnimatorComponent->ForcePlayAction("Quit", true, false, 0);
        if (AttachmentComponent) {
            ChangeModelState = false;
            AttachmentComponent->Clear();
            // Disabled as the model's other components are, for whoever takes the model next.
            AttachmentComponent->SetEnabled(false);
            AttachmentComponent = nullptr;
            ClearJewelry();
        }
    }
    LoadIUnitModel({ModelId});
    SetModelLayer();
}

void IUnitObject::ResetBindModelPoint() {
    CarryPoint = nullptr;
    LiftPoint = nullptr;
    EmbracePoint = nullptr;
}

void IUnitObject::RoleAutoFightChangeResourceComplete(const List<Any>& /*args*/) {
    if (const auto timers = TimerManager::Instance()) timers->RemoveTimer(kAutoFightPauseTimer);
    if (AutoFightComponent) AutoFightComponent->IsChangeResource = false;
}

void IUnitObject::LoadIUnitModel(const List<Any>& args) {
    if (IsDestroyed) return;
    const std::string res = args.Get(0).TryAs<std::string>().value_or(std::string());
    if (!UnitAppearanceRules::IsPlainModelName(res)) {
        LogManager::LogError("unit ", ObjectID, " was asked for the model \"", res, "\", which is not a plain name");
        return;
    }
    if (const auto timers = TimerManager::Instance()) timers->RemoveTimer(ReloadTimerKey());
    DestroyComponent(false);

    std::string path;
    if (UnitKinds::IsRole(*this) || UnitKinds::IsPlayer(*this))
        path = GetModelLoadPath(res, ChangeResource);
    else if (DynamicCast<const PartnerNpcObject>(this))
        path = ResourcesDefine::GetCharacterPartnerPath() + res;
    else if (Script() == kStatueNpc)
        path = ResourcesDefine::GetCharacterRolePath() + res;
    else
        path = ResourcesDefine::GetCharacterNpcPath() + res;
    const std::string key = UnitKinds::IsRole(*this) ? std::string(kRoleKeyPrefix) + path : path;

    // A later change supersedes a load that is still on its way, the first load of the unit's model included.
    const int serial = ++mModelChangeSerial;
    mLoadingModelKey.clear();
    const auto pool = PoolManager::Instance();
    if (pool && pool->InPool(key)) {
        if (const auto model = pool->GetPool(key)) {
            LoadIUnitModelComplete(model, res);
            return;
        }
    }
    if (const auto resources = IResManager::Instance()) {
        resources->LoadAsset(path, LoadComplete(this, &IUnitObject::LoadIUnitModelChangeComplete),
                             Any::Of(List<Any>{key, res, serial}), IResExtend::Prefab, true, true);
    }
}

void IUnitObject::LoadIUnitModelChangeComplete(const Any& o, const Any& obj) {
    const auto original = o.TryAs<Ref<SceneObject>>().value_or(nullptr);
    const auto request = obj.TryAs<Shared<List<Any>>>().value_or(nullptr);
    if (!original || !request || IsDestroyed) return;
    if (request->Get(2).TryAs<int>().value_or(0) != mModelChangeSerial) return;
    const Ref<SceneObject> model = SceneObject::Instantiate(original);
    model->SetName(request->Get(0).TryAs<std::string>().value_or(std::string()));
    LoadIUnitModelComplete(model, request->Get(1).TryAs<std::string>().value_or(std::string()));
    if (ModelObject) SetShadowCastingMode(ModelObject);
}

void IUnitObject::LoadIUnitModelComplete(Ref<SceneObject> go, const std::string& resource) {
    if (!go) return;
    if (!DataObject) {
        // Nobody else holds the instance: it goes back under its key.
        GiveBack(go);
        return;
    }
    const auto model = go->Transform();
    HeadPoint = model->Find("Headpoint");
    if (HeadPoint) HeadPointLocalPos = HeadPoint->LocalPosition();
    HitPoint = model->Find("Hitpoint");
    SetCompleteInfo(go, true);

    const auto shape = ShapeRow(ModelId);
    SetScale(shape && !(shape->Scale == Vector3::Zero()) ? shape->Scale : ChangeResourceScale);

    auto* role = DynamicCast<RoleObject>(this);
    const bool player = role || UnitKinds::IsPlayer(*this);
    if (role) {
        const Shared<ChangeRoleData> row = resource == kOwnModel ? nullptr : ShapeRow(resource);
        if (const auto events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::Role_ChangeResource, row);
        role->CheckSkillVisble = true;
    }
    if (player) {
        if (mIsArrow) AddArrowAIMIKBase();
        if (!ChangeResource && Job <= GameDefine::TempRoleJob) {
            LoadJewelry();
            // A new model comes with every piece of its costume on, or as a pooled one's last wearer left it: the
            // pieces cut away come off it again, as they do for a unit that first comes into sight in this garb.
            UpdateFashionParts();
        }
    }
    AddAnimator();
    AddSkillBase();
    AddFightBase();
    AddMoveBase();
    AddWeaponBase();
    // The server does not echo the local player's own walk back to him, so his object's motion is the one that he
    // entered with or was last placed by: replayed on a new model it would snap him back there.
    AddFSMBase(!role);
    AddLiveBase();
    // The reload tore the attachments down with the old model; the new one wears them again.
    if (player && !ChangeResource) AddAttachmentBase();
    if (role) {
        role->BindModelSkill(ModelId);
        AddAudioListener();
        AddAutoFightBase();
    }
    if (player) {
        OnChuangongChange("");
        CheckPlayerBornDead();
    }
    ChangeModelState = false;
    if (Script() == kStatueNpc && AnimatorComponent) AnimatorComponent->ForcePlayAction("NormalIdle", true, false, 0);

    if (!mWeaponAwatar) mWeaponAwatar = MakeShared<WeaponAwatar>(this);
    mWeaponAwatar->SetModel(ModelObject, Job);
    mWeaponAwatar->ClearWeapon();
    if (!ChangeResource) mWeaponAwatar->PutOnSingleWeapon(mWeaponID);
    if (WeaponComponent) WeaponComponent->ChangeWeapon();

    if (role && MoveComponent && DataObject) MoveComponent->mSpeed = DataObject->QueryPropFloat("MoveSpeed");
    // A player given its real model as its carry begins, or any other new model, holds its load up in the new hands.
    ShowCarryPose(false);
}

void IUnitObject::SetChangeRoleData(const std::string& res) {
    auto* role = DynamicCast<RoleObject>(this);
    if (!role) return;
    const auto skills = TakeShapeControls(*role, res);
    if (!skills) return;
    role->mAttackId = skills->attack;
    role->mRollId = skills->roll;
    role->mStuntId = skills->stunt;
    role->mDashId = skills->dash;
    role->mRollBackId = skills->rollBack;
}

void IUnitObject::SetCarrierRoleData(const std::string& res) {
    auto* role = DynamicCast<RoleObject>(this);
    if (!role) return;
    if (const auto skills = TakeShapeControls(*role, res)) role->mAttackId = skills->attack;
}

void IUnitObject::SetChangeRoleBack(const std::string& modelId) {
    auto* role = DynamicCast<RoleObject>(this);
    if (!role) return;
    role->SetLockData(modelId);
    role->SetRotateLerpData(modelId);
    SetParabolaDistanceData(modelId);
    role->SetAtkUpTimeData(modelId);
    role->BindModelSkill(modelId);
}

}  // namespace kage
