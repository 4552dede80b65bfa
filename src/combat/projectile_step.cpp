#include "combat/projectile_step.h"

#include <algorithm>
#include <cmath>

#include "combat/area_steps.h"
#include "combat/client_battle_manager.h"
#include "combat/i_parabola.h"
#include "combat/step_helpers.h"
#include "combat/step_text.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

// Enemies this near the projectile are tested against its box.
constexpr float kCandidateRadius = 10;
// A homing launch this near a target in front of the caster hits at once.
constexpr float kPointBlankDistance = 1.5f;
constexpr float kPointBlankRadius = 2;
constexpr float kFrontDegrees = 180;
// Only enemies this near the caster, in front of it, can be hit by the box.
constexpr float kBoxReach = 20;
// Another player's homing projectile stops this near its target's hit point.
constexpr float kArrivalDistance = 1;
constexpr float kTurnDegrees = 10;
// Without an emit point the projectile starts one unit ahead of the caster, this high.
constexpr float kFallbackHeight = 1.4f;

float Finite(float value) { return std::isfinite(value) ? value : 0; }

Vector3 AimPoint(const IUnitObject& unit) {
    return unit.HitPoint ? unit.HitPoint->Position() : unit.Transform()->Position();
}

}  // namespace

void Common_Skill_Parabola::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    mCompleteTime = 0;
    // Without its rows the step shows nothing and ends at its first tick.
    if (!mStepInfo || !mStepParamInfo) return;
    const SkillStepParamInfo& param = *mStepParamInfo;
    // A starter whose caster has no greatest distance gives a share that is no number.
    const float share = Finite(mDiatancePer);
    mCompleteTime = Finite(param.ExuteTime);
    mFlySpeed = Finite(param.mFlySpeed) / StepFrameRate();
    mFlyHeight = share * Finite(param.mFlyHeight);
    mRotateX = share * Finite(param.mRotateX);
    mHurtRangeW = 0.5f * StepFloat(PieceAt(param.mHurtRange, ',', 1));
    mHurtRangeH = 0.5f * StepFloat(PieceAt(param.mHurtRange, ',', 2));
    mIsFollow = param.mIsFollow;
    if (Sender) {
        mEmitTrans = Sender->EmitTransform;
        mStartPos = Sender->Position();
    }
    PlayEffect();
}

void Common_Skill_Parabola::PlayEffect() {
    const int effectId = mStepInfo->mSkillEffect;
    if (!SkillData::GetSkillEffectInfo(effectId)) {
        LogManager::LogError("Common_Skill_Parabola effect null:", effectId);
        return;
    }
    const UseRef<Common_Skill_Parabola> use(this);
    EffectManager::Instance()->PlayEffect(Sender, effectId, true, [use](Ref<SceneObject> object) {
        if (use) {
            use->LoadEffectComplete(object);
        } else {
            KeptEffect::GiveBackLate(object);
        }
    });
}

void Common_Skill_Parabola::LoadEffectComplete(Ref<SceneObject> object) {
    if (IsPooled) {
        KeptEffect::GiveBackLate(object);
        return;
    }
    if (!object) return;
    GiveBackEffect();
    mKept.Keep(object);
    mEffect = object;
    const Ref<SceneTransform> t = object->Transform();
    // A template without its hit point measures from its root.
    mHurtTrans = t->Find("HurtTrans");
    if (!mHurtTrans) mHurtTrans = t;

    const Ref<SceneTransform> caster = Sender ? Sender->Transform() : nullptr;
    const Vector3 ahead = caster ? caster->Position() + caster->Forward() + Vector3{0, kFallbackHeight, 0} : Vector3{};
    t->SetPosition(mEmitTrans ? mEmitTrans->Position() : ahead);
    const bool homing = mFollowTarget && mFollowTarget->Transform();
    if (homing && caster) {
        const Ref<SceneTransform> target = mFollowTarget->Transform();
        if (Vector3::Distance(caster->Position(), target->Position()) < kPointBlankDistance &&
            GameTools::InSector(caster->Position(), caster->Forward(), kPointBlankRadius, kFrontDegrees, target)) {
            Send2Server(mFollowTarget);
            RemoveSelf();
            return;
        }
    }
    if (homing) {
        t->LookAt(AimPoint(*mFollowTarget));
    } else if (Sender) {
        t->SetRotation(Sender->Rotation());
    }
    if (mLeft || mRight) {
        mFollowTarget = nullptr;
        t->Rotate({0, mLeft ? kTurnDegrees : -kTurnDegrees, 0});
    }
    if (!mIsFollow) {
        t->LookAt(mEndPos);
        Ref<IParabola> arc = object->GetComponent<IParabola>();
        if (!arc) arc = object->AddComponent<IParabola>();
        const UseRef<Common_Skill_Parabola> use(this);
        arc->ParabolaEndEvent = [use] {
            if (use) use->ParabolaEndCallBack();
        };
        arc->SetRotateXAxis(mRotateX);
        arc->SetForwardSpeed(mFlySpeed);
        arc->SetHeightYAxis(mFlyHeight);
        arc->Fly(t->Position(), mEndPos);
    }
    CheckRoleHurt();
}

void Common_Skill_Parabola::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (mTime >= mCompleteTime) {
        RemoveSelf();
        return;
    }
    // A slow frame's flight goes in steps no longer than a frame's at the target rate, each tested for a hit, so
    // that the projectile flies at its speed at any frame rate and does not pass through a unit on its way.
    for (float frames = StepFrames();; frames -= 1) {
        if (!mEffect) return;
        if (Vector3::Distance(mStartPos, mEffect->Transform()->Position()) >= mMaxDistance) {
            RemoveSelf();
            return;
        }
        CheckRoleHurt();
        if (IsPooled) return;
        FlyFrames(std::min(frames, 1.0f));
        if (IsPooled || frames <= 1) return;
    }
}

void Common_Skill_Parabola::CheckRoleHurt() {
    const Ref<IUnitObject> hit = CheckHurt();
    if (!hit) return;
    Send2Server(hit);
    RemoveSelf();
}

Ref<IUnitObject> Common_Skill_Parabola::CheckHurt() {
    if (!Sender || !mEffect || !mHurtTrans) return nullptr;
    const Ref<SceneTransform> effect = mEffect->Transform();
    const Ref<SceneTransform> caster = Sender->Transform();
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units || !caster) return nullptr;
    // The step's own list: another holder's query between frames does not change it.
    units->GetEnemysInCircleContrainsEventNpc(Sender, effect->Position(), effect->Forward(), kCandidateRadius, 0,
                                              mTargets);
    const Vector3 hurt = mHurtTrans->Position();
    const Matrix4x4 toLocal = effect->WorldToLocal();
    for (const Ref<IUnitObject>& candidate : mTargets) {
        if (!candidate || !candidate->Transform()) continue;
        const Vector3 aim = AimPoint(*candidate);
        if (IsNpcCaster(candidate)) {
            const Shared<NpcItem> row = NpcData::GetNpcItem(candidate->ConfigId());
            if (row && row->HitRadius > 0 && Vector3::Distance(hurt, aim) < row->HitRadius) return candidate;
        }
        if (!GameTools::InSector(caster->Position(), caster->Forward(), kBoxReach, kFrontDegrees,
                                 candidate->Transform())) {
            continue;
        }
        const Vector3 local = toLocal.MultiplyVector(hurt - aim);
        if (std::abs(local.x) < mHurtRangeW && std::abs(local.y) < mHurtRangeW && std::abs(local.z) < mHurtRangeH) {
            return candidate;
        }
    }
    return nullptr;
}

void Common_Skill_Parabola::Fly() { FlyFrames(1); }

void Common_Skill_Parabola::FlyFrames(float frames) {
    if (!mEffect) return;
    const Ref<SceneTransform> t = mEffect->Transform();
    if (mFollowTarget && mFollowTarget->Transform()) {
        if (mFollowTarget->HitPoint) {
            const Vector3 aim = mFollowTarget->HitPoint->Position();
            if (IsOtherPlayerCaster(Sender) && Vector3::Distance(aim, t->Position()) <= kArrivalDistance) {
                RemoveSelf();
                return;
            }
            t->LookAt(aim);
        } else {
            LogManager::LogError("Hitpoint没配,怪物id:", mFollowTarget->ConfigId());
            t->LookAt(mFollowTarget->Transform()->Position());
        }
    }
    t->SetPosition(t->Position() + t->Forward() * (mFlySpeed * frames));
}

void Common_Skill_Parabola::Send2Server(Ref<IUnitObject> unit) {
    if (!unit || !IsRoleCaster(Sender)) return;
    ClientBattleManager::Instance()->SendSpecialSkill2Server(mSkillId, unit->Ident, unit->Position(), SkillIndex);
    PlayActionPoint(-1);
}

void Common_Skill_Parabola::ParabolaEndCallBack() { RemoveSelf(); }

void Common_Skill_Parabola::GiveBackEffect() {
    const Ref<SceneObject> held = std::exchange(mEffect, nullptr);
    // The arc must not go on with the next use of the instance, nor call back into this step.
    if (held && (!mKept.use.Object() || mKept.use)) {
        if (const Ref<IParabola> arc = held->GetComponent<IParabola>()) arc->StopFlight();
    }
    mKept.GiveBack();
}

void Common_Skill_Parabola::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    GiveBackEffect();
    mDiatancePer = 0;
    mFlyHeight = 0;
    mRotateX = 0;
    mHurtRangeW = 0;
    mHurtRangeH = 0;
    mCompleteTime = 0;
    mFlySpeed = 0;
    mIsFollow = false;
    mEmitTrans = nullptr;
    mHurtTrans = nullptr;
    mStartPos = {};
    mLeft = false;
    mRight = false;
}

void Parabola::Launch() {
    mLaunched = true;
    mTrans = Transform();
    // A flight of no time would have no speed: it lands at once.
    if (!(time > 0) || !std::isfinite(time)) {
        mTrans->SetPosition(pointB);
        SetEnabled(false);
        return;
    }
    mTrans->SetPosition(pointA);
    const Vector3 d = pointB - pointA;
    speed = {d.x / time, d.y / time - 0.5f * g * time, d.z / time};
    Gravity = {};
}

void Parabola::OnFirstFrame() {
    if (!mLaunched) Launch();
}

void Parabola::OnFixedStep() {
    if (!mLaunched) Launch();
    if (!Enabled()) return;
    const float dt = Time::FixedDelta();
    dTime += dt;
    Gravity.y = g * dTime;
    mTrans->Translate(speed * dt);
    mTrans->Translate(Gravity * dt);
}

void Parabola::OnFrame() {
    if (!mLaunched) Launch();
    if (!Enabled() || !mTrans) return;
    const Vector3 at = mTrans->Position();
    if (Vector3::Distance(at, pointB) <= stopDistance || at.y <= pointB.y) SetEnabled(false);
}

}  // namespace kage
