// The fast-run look, which the server signals only through a unit's speed, and the jump speeds that the mover reads.
#include <cmath>
#include <string>

#include "common/game_define.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "fx/effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/dec_data_manager.h"
#include "scene/weather_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/base/unit_motion_rules.h"
#include "unit/move/move_component.h"
#include "unit/player/role_control_manager.h"

namespace kage {

namespace {

// The one speed that the server gives a fast run, in metres a second.
constexpr float kFastRunSpeed = 7.0f;
constexpr std::string_view kDelayFastRunTimer = "DelayFastRun";
constexpr float kDelayFastRunSeconds = 0.1f;
// How long the start effect lives, in seconds.
constexpr float kStartEffectSeconds = 3;
// The ground-surface code of water.
constexpr int kWaterSurface = 2;
constexpr std::string_view kQuestFlowNpc = "QuestFlowNpc";

bool EffectsLow() {
    const auto prefs = PlayerPrefsManager::Instance();
    return prefs && prefs->EffectQuality() == GameDefine::GameQuality::Low;
}

void GiveBack(Ref<SceneObject>& effect) {
    if (effect) {
        if (const auto pool = PoolManager::Instance()) pool->AddPool(effect);
    }
    effect = nullptr;
}

// Copies a speed of the server object that the mover reads; one that is not a number is refused and the last one kept,
// as the mover would carry the unit out of the world with it.
void CopySpeed(const Shared<GameSceneObj>& data, std::string_view name, float& speed, const std::string& unit) {
    if (!data) return;
    const float value = data->QueryPropFloat(name);
    if (std::isfinite(value))
        speed = value;
    else
        LogManager::LogWarning("unit ", unit, " has the ", name, " ", value, "; the last one is kept");
}

}  // namespace

void IUnitObject::OnMoveSpeedChange(const std::string& /*propName*/) {
    if (!DataObject) return;
    const float speed = DataObject->QueryPropFloat("MoveSpeed");
    if (!UnitMotionRules::IsUsableSpeed(speed)) {
        LogManager::LogWarning("unit ", ObjectID, " has the move speed ", speed, "; the last one is kept");
        return;
    }
    MoveSpeed = speed;
    const bool role = UnitKinds::IsRole(*this);
    if (role && MoveComponent) MoveComponent->mSpeed = MoveSpeed;
    // The local player's steps and reports go at the speed that this handler took up.
    if (role) {
        if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) control->mMoveSpeed = MoveSpeed;
    }
    mIsFastRun = MoveSpeed == kFastRunSpeed && mMoveType != GameDefine::MoveType::FLY;
    GetGuid();
    if (role) {
        if (mIsFastRun) {
            const auto timers = TimerManager::Instance();
            if (!mIsArrow && AnimatorComponent && timers && !timers->HasTimer(kDelayFastRunTimer)) {
                timers->AddOnceTimer(kDelayFastRunTimer, kDelayFastRunSeconds,
                                     TimerCallback(this, &IUnitObject::OnDelayFastRun), {});
            }
            const auto surfaces = DecDataManager::Instance();
            const auto weather = WeatherManager::Instance();
            const bool wet = (surfaces && surfaces->GetGridDec(Position()) == kWaterSurface) ||
                             (weather && weather->WeatherType == WEATHER_TYPE_RAIN);
            const auto effects = EffectManager::Instance();
            if (effects) {
                effects->PlayEffect(this, Transform(), Position(), false, false,
                                    wet ? ResourcesDefine::GetQuickWaterStart() : ResourcesDefine::GetQuickRunStart(),
                                    false, nullptr, 0, kStartEffectSeconds, 0, false, false);
                if (!quickrunEff1 && !EffectsLow()) {
                    effects->PlayEffect(this, Transform(), Position(), true, true, ResourcesDefine::GetQuickRunLoop(),
                                        true, EffectCallBack(this, &IUnitObject::OnQuickRunLoopEffLoadComplete), 0, 0,
                                        0, false, false);
                }
            }
            PlayFeetEffect();
        } else {
            CollectQuickRunEffect();
        }
    }
    if (MoveComponent) MoveComponent->ChangeMoveSpeed(MoveSpeed);
}

void IUnitObject::OnDelayFastRun(const List<Any>& /*args*/) {
    const auto& animator = AnimatorComponent;
    if (!animator || mMoveType == GameDefine::MoveType::FLY) return;
    if (animator->isIdle() || animator->isSkill() || animator->isRunStop() || !mIsFastRun) return;
    if (const auto gui = GUIManager::Instance(); gui && gui->HasView(GameDefine::Panel_TalkDialog)) return;
    animator->ForcePlayAction("FightRun", true, false, 0);
}

void IUnitObject::PlayFeetEffect() {
    if (EffectsLow() || quickrunLEff) return;
    TakeFootTrails();
}

void IUnitObject::TakeFootTrails() {
    const std::string key = ResourcesDefine::GetQuickRunBandFeet();
    const auto pool = PoolManager::Instance();
    if (pool && pool->InPool(key)) {
        quickrunLEff = pool->GetPool(key);
        if (!quickrunLEff) return;
        if (pool->InPool(key)) {
            quickrunREff = pool->GetPool(key);
        } else {
            // Named after the pool key, as a copy would otherwise go back under a name of its own.
            quickrunREff = SceneObject::Instantiate(quickrunLEff);
            quickrunREff->SetName(key);
        }
        SetFootEffect();
        return;
    }
    if (const auto resources = IResManager::Instance()) {
        resources->LoadAsset(key, LoadComplete(this, &IUnitObject::OnLoadEffComplete), {}, IResExtend::Prefab, true,
                             true);
    }
}

void IUnitObject::OnLoadEffComplete(const Any& o, const Any& /*obj*/) {
    const auto original = o.TryAs<Ref<SceneObject>>().value_or(nullptr);
    if (!original) return;
    // Named after the pool key, so that the trails go back under it.
    const std::string key = ResourcesDefine::GetQuickRunBandFeet();
    GiveBack(quickrunLEff);
    GiveBack(quickrunREff);
    quickrunLEff = SceneObject::Instantiate(original);
    quickrunLEff->SetName(key);
    quickrunREff = SceneObject::Instantiate(original);
    quickrunREff->SetName(key);
    SetFootEffect();
}

void IUnitObject::SetFootEffect() {
    if (!ModelObject) return;
    const auto model = ModelObject->Transform();
    // The bones are found once for each model; those of a model that has since gone back to the pool belong to
    // whoever holds it now.
    if (mLFootPoint && !mLFootPoint->IsChildOf(model)) mLFootPoint = nullptr;
    if (mRFootPoint && !mRFootPoint->IsChildOf(model)) mRFootPoint = nullptr;
    if (!mLFootPoint) mLFootPoint = GameDefine::GetModelPoint(model, GameDefine::ModelPoint_Bip001_L_Foot);
    if (!mRFootPoint) mRFootPoint = GameDefine::GetModelPoint(model, GameDefine::ModelPoint_Bip001_R_Foot);
    const bool show =
        Script() == kQuestFlowNpc || (MoveSpeed >= kFastRunSpeed && mLFootPoint && mRFootPoint) || IsClimbing();
    if (!show) {
        CollectQuickRunEffect();
        return;
    }
    // Each trail hangs from its own foot. One whose foot the model lacks is kept, hidden, until it is given back:
    // hung from nothing it would trail from the world's origin.
    const auto hang = [](const Ref<SceneObject>& trail, const Ref<SceneTransform>& foot) {
        if (!trail) return;
        if (!foot) return trail->SetActive(false);
        trail->SetActive(true);
        trail->Transform()->SetParent(foot, false);
        GameTools::ResumeTrailRenderer(trail->Transform());
        GameTools::ResetTransform(trail->Transform());
    };
    hang(quickrunLEff, mLFootPoint);
    hang(quickrunREff, mRFootPoint);
}

void IUnitObject::StopFeetEffect() {
    GiveBack(quickrunLEff);
    GiveBack(quickrunREff);
}

void IUnitObject::CollectQuickRunEffect() {
    GiveBack(quickrunEff1);
    StopFeetEffect();
}

void IUnitObject::PlayFastRunEffect() {
    if (!quickrunEff1 && !EffectsLow()) {
        if (const auto effects = EffectManager::Instance()) {
            effects->PlayEffect(this, Transform(), Position(), true, true, ResourcesDefine::GetQuickRunLoop(), true,
                                EffectCallBack(this, &IUnitObject::OnQuickRunLoopComplete), 0, 0, 0, false, false);
        }
    }
    if (!quickrunLEff) TakeFootTrails();
}

void IUnitObject::OnJumpStep1Speed(Shared<GameSceneObj> /*sceneObj*/) {
    CopySpeed(DataObject, "JumpStep1Speed", JumpStep1Speed, ObjectID);
}

void IUnitObject::OnJumpStep1SpeedAdd(Shared<GameSceneObj> /*sceneObj*/) {
    CopySpeed(DataObject, "JumpStep1SpeedAdd", JumpStep1SpeedAdd, ObjectID);
}

void IUnitObject::OnJumpStep2Speed(Shared<GameSceneObj> /*sceneObj*/) {
    CopySpeed(DataObject, "JumpStep2Speed", JumpStep2Speed, ObjectID);
}

void IUnitObject::OnJumpStep2SpeedAdd(Shared<GameSceneObj> /*sceneObj*/) {
    CopySpeed(DataObject, "JumpStep2SpeedAdd", JumpStep2SpeedAdd, ObjectID);
}

void IUnitObject::OnJumpSpeed(Shared<GameSceneObj> /*sceneObj*/) {
    CopySpeed(DataObject, "JumpSpeed", JumpSpeed, ObjectID);
}

void IUnitObject::OnJumpSpeedAdd(Shared<GameSceneObj> /*sceneObj*/) {
    CopySpeed(DataObject, "JumpSpeedAdd", JumpSpeedAdd, ObjectID);
}

}  // namespace kage
