/*
 * Runs an area step from its start to its teardown. The shared start reads the table rows and
 * fixes the end time, the send times and the centre; each tick then does a kind's own work, the
 * hit reports, the release of a player's effect and the end check, in that order. Effects arrive
 * through callbacks that may come after the step has ended, so the callbacks here test the step's
 * use before they store anything. Teardown gives the kept instances back and resets the fields for
 * the next use.
 */
#include "combat/area_steps.h"

#include "combat/buff.h"
#include "combat/buff_component.h"
#include "combat/step_helpers.h"
#include "combat/step_text.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "resources/pool_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

namespace {

// After this many seconds a player's unbound effect stops following the caster.
constexpr float kUnbindSeconds = 0.1f;

}  // namespace

void KeptEffect::Keep(const Ref<SceneObject>& instance) {
    // Receiving the instance already held must not return it, or the pool would get one that this
    // step still uses.
    if (object != instance) GiveBack();
    HoldEffect(object, use, instance);
    if (use) use->SetAutoPool(false);
}

// Switches the automatic return back on, undoing Keep, before the instance goes to the pool.
void KeptEffect::GiveBack() {
    // An instance that went back by itself may already play for someone else.
    if (OwnsEffect(object, use) && use) use->SetAutoPool(true);
    GiveBackEffect(object, use);
}

void KeptEffect::GiveBackLate(const Ref<SceneObject>& instance) {
    if (!instance) return;
    if (const Ref<ISkillEffect> effect = instance->GetComponent<ISkillEffect>()) effect->SetAutoPool(true);
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(instance, false);
}

Common_Skill_AOE1::Rows Common_Skill_AOE1::InitArea(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    if (!mStepInfo) {
        LogManager::LogError("SkillStepInfo null:", skillId);
        return Rows::None;
    }
    const Shared<SkillStepParamInfo> param = SkillData::GetSkillStepParamInfo(mStepInfo->mSkillStepParamId);
    if (!param) {
        LogManager::LogError("SkillStepParamInfo null:", mStepInfo->mSkillStepParamId);
        // The end time has not been read yet, so the caller decides whether effects that need only
        // the step row still play.
        return Rows::StepOnly;
    }
    // An end that is no number would never come.
    mCompleteTime = StepSeconds(param->ExuteTime);
    ParseSendTimes(param->mSendTime, mSendTime);
    mForward = param->Forward;
    mParamsList.Clear();
    ForEachPiece(param->HurtParams, ';', [&](std::string_view piece) {
        if (!piece.empty()) mParamsList.Add(std::string(piece));
    });
    // The first piece is dropped: "a;b;c" leaves "b" and "c". Empty pieces are gone by then, so
    // ";a;b" leaves only "b".
    if (!mParamsList.IsEmpty()) mParamsList.RemoveAt(0);
    // The centre is taken once and does not follow the caster. Without a transform there is no
    // facing, so the caster's own position serves.
    if (sender && sender->Transform()) {
        mPos = sender->Position() + sender->Transform()->Forward() * mForward;
    } else if (sender) {
        mPos = sender->Position();
    }
    return Rows::Both;
}

void Common_Skill_AOE1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    if (InitArea(sender, skillId, step) != Rows::Both) return;
    PlayAudio();
    if (!mSkillInfo->mIsParabolaAOE) PlayAction();
    PlayEffect();
    PlayEffect1();
    PlayEffect2();
}

void Common_Skill_AOE1::OnUpdate() {
    ISkillStep::OnUpdate();
    // The base tick may already have ended the step, and a pooled step must not go on to report or
    // play. The same test follows UpdateKind for the same reason.
    if (IsPooled) return;
    if (EndsWithDeadCaster() && Sender && Sender->IsDead()) {
        RemoveSelf();
        return;
    }
    UpdateKind();
    if (IsPooled) return;
    RunReportSchedule(*this, mSendTime, mRangeIndex);
    // An effect that loads late, say at 0.3 seconds, is released on the first tick that finds it,
    // because the flag is set only once an effect exists.
    if ((IsRoleCaster(Sender) || IsOtherPlayerCaster(Sender)) && mTime >= kUnbindSeconds && !mUnBand && mUnBandEffect) {
        if (mUnBandKept.use) mUnBandKept.use->SetBandTransform(nullptr);
        mUnBand = true;
    }
    // The end check comes after the reports, so the schedule still runs on the tick that ends the
    // step.
    if (mTime >= mCompleteTime) RemoveSelf();
}

void Common_Skill_AOE1::OnDestroy() {
    // A second call on a step already pooled would otherwise clear it again.
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mParamsList.Clear();
    mUnBandKept.GiveBack();
    mBandKept.GiveBack();
    mUnBandEffect = nullptr;
    mBandEffect = nullptr;
    mCompleteTime = 0;
    mSendTime.Clear();
    mUnBand = false;
    mForward = 0;
    mRangeIndex = 0;
}

void Common_Skill_AOE1::PlayAction() {
    if (Sender && Sender->AnimatorComponent && mStepInfo) {
        Sender->AnimatorComponent->ForcePlayAction(mStepInfo->mSkillAction, true, false, 0);
    }
}

void Common_Skill_AOE1::PlayEffect() {
    // Needs the step row, which InitArea has made sure of before any effect plays.
    if (!CheckBuffLayerEffect(0)) PlayerEffectById(mStepInfo->mSkillEffect);
}

void Common_Skill_AOE1::PlayEffect1() {
    if (CheckBuffLayerEffect(1) || !HasStepEffect(mStepInfo->mSkillEffect1)) return;
    EffectManager::Instance()->PlayEffect(Sender, mStepInfo->mSkillEffect1, 0.0f, nullptr, 0.0f);
}

void Common_Skill_AOE1::PlayEffect2() {
    if (CheckBuffLayerEffect(2) || !HasStepEffect(mStepInfo->mSkillEffect2)) return;
    EffectManager::Instance()->PlayEffect(Sender, mStepInfo->mSkillEffect2, 0.0f, nullptr, 0.0f);
}

void Common_Skill_AOE1::PlayerEffectById(int effectId) {
    const Shared<SkillEffectInfo> row = effectId != 0 ? SkillData::GetSkillEffectInfo(effectId) : nullptr;
    if (!row) return;
    // The callback holds the step's use, not a bare pointer, since the step may have ended and
    // been taken again before the effect loads.
    const UseRef<Common_Skill_AOE1> use(this);
    if (row->mBandPosition) {
        EffectManager::Instance()->PlayEffect(
            Sender, effectId, 0.0f,
            [use](Ref<SceneObject> object) {
                if (use) {
                    use->LoadBandEffectComplete(object);
                } else {
                    KeptEffect::GiveBackLate(object);
                }
            },
            0.0f);
    } else {
        EffectManager::Instance()->PlayEffect(mPos, effectId, Sender, false, false, [use](Ref<SceneObject> object) {
            if (use) {
                use->LoadUnBandEffectComplete(object);
            } else {
                KeptEffect::GiveBackLate(object);
            }
        });
    }
}

void Common_Skill_AOE1::LoadBandEffectComplete(Ref<SceneObject> object) {
    mBandKept.Keep(object);
    mBandEffect = object;
}

void Common_Skill_AOE1::LoadUnBandEffectComplete(Ref<SceneObject> object) {
    mUnBandKept.Keep(object);
    mUnBandEffect = object;
}

// For "1001_3,205" the caster must have buff 1001 at exactly layer 3; effect 205 then plays. Layer
// 2 or 4 gives false, and the slot's own effect plays instead.
bool Common_Skill_AOE1::CheckBuffLayerEffect(int index) {
    if (!Sender || !mStepInfo) return false;
    const Shared<List<std::string>> entries = mStepInfo->GetBuffLayerEffectList();
    if (!entries || !entries->HasIndex(index)) return false;
    // "buff id_layer,effect id"
    const std::string_view entry = (*entries)[index];
    const std::string_view buffAndLayer = PieceAt(entry, ',', 0);
    const int buffId = StepInt(PieceAt(buffAndLayer, '_', 0));
    const int layer = StepInt(PieceAt(buffAndLayer, '_', 1));
    const int effectId = StepInt(PieceAt(entry, ',', 1));
    if (!Sender->BuffComponent) return false;
    const Shared<IBuff> buff = Sender->BuffComponent->GetBuff(buffId);
    if (!buff || buff->Lay() != layer) return false;
    PlayerEffectById(effectId);
    // True even when the effect id has no row: a matching layer replaces the slot's own effect in
    // any case.
    return true;
}

}  // namespace kage
