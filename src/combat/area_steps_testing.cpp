// The area steps of their own timing: the dynamic step, and the two that test their shapes before they report.
#include "combat/area_steps.h"
#include "combat/step_helpers.h"
#include "combat/step_text.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_info_data.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "game_tools/game_tools.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

// Step time at which the dynamic step calls SetBandTransform(nullptr) on a player's effect.
constexpr float kUnbindSeconds = 0.1f;

// The part of the start that the three share: the parameter row's end, send times and distance ahead. False, with
// the step left to end at its first tick, when a row is missing.
bool InitTiming(ISkillStep& step, float& completeTime, List<float>& sendTime, float& forward) {
    // The outputs are written only once both rows are found, so a false return leaves them as they
    // were. On a reused step, the 0 in mCompleteTime that ends it at once comes from the reset in
    // OnDestroy.
    if (!step.mStepInfo) return false;
    const Shared<SkillStepParamInfo> param = SkillData::GetSkillStepParamInfo(step.mStepInfo->mSkillStepParamId);
    if (!param) {
        LogManager::LogError("SkillStepParamInfo null:", step.mStepInfo->mSkillStepParamId);
        return false;
    }
    completeTime = StepSeconds(param->ExuteTime);
    ParseSendTimes(param->mSendTime, sendTime);
    forward = param->Forward;
    return true;
}

// A sender at (10, 0, 5) facing +z with a forward of 3 gives (10, 0, 8). Without a transform the
// sender's own position serves, and without a sender the default vector.
Vector3 AreaCentre(const Ref<IUnitObject>& sender, float forward) {
    if (!sender) return {};
    const Ref<SceneTransform> t = sender->Transform();
    return t ? sender->Position() + t->Forward() * forward : sender->Position();
}

void ForcePlay(const ISkillStep& step) {
    if (step.Sender && step.Sender->AnimatorComponent && step.mStepInfo) {
        step.Sender->AnimatorComponent->ForcePlayAction(step.mStepInfo->mSkillAction, true, false, 0);
    }
}

void AddOnce(List<Ref<IUnitObject>>& into, const List<Ref<IUnitObject>>& found) {
    for (const Ref<IUnitObject>& unit : found) into.AddUnique(unit);
}

// One update of a step that tests its shapes before it reports: the local player's cast tests at each send time, one
// a frame, and the step ends at its execute time.
template <class Check>
void RunShapeChecks(ISkillStep& step, const List<float>& sendTime, int& sendIndex, float completeTime, Check check) {
    // The index moves on before the check runs, so whatever the check sets off already finds this
    // send time used up. The end test comes last, so a send time equal to the execute time still
    // gets its check.
    if (IsRoleCaster(step.Sender) && ReportDue(sendTime, sendIndex, step.mTime)) {
        ++sendIndex;
        check();
    }
    if (step.mTime >= completeTime) step.RemoveSelf();
}

// The area hit report of a test that found units, with the hit-stop on the local player's cast.
void ReportFound(ISkillStep& step, const List<Ref<IUnitObject>>& found) {
    // The list only decides whether a report goes out: ReportAreaHit receives the step alone, and
    // runs once however many units were found.
    if (found.IsEmpty()) return;
    ReportAreaHit(step);
    if (IsRoleCaster(step.Sender)) step.PlayActionPoint(-1);
}

}  // namespace

// ---- Dynamic

void Common_Skill_DyanmicAOE::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    if (!InitTiming(*this, mCompleteTime, mSendTime, mForward)) return;
    mEffectId = mStepInfo->mSkillEffect;
    // The centre is taken once, at the start; a caster who moves afterwards doesn't carry the area
    // along.
    mPos = AreaCentre(sender, mForward);
    if (IsRoleCaster(sender) || IsOtherPlayerCaster(sender)) GetSkillPassive(mSkillId);
    PlayAction();
    PlayAudio();
    PlayEffect();
    PlayEffect1();
}

void Common_Skill_DyanmicAOE::PlayAction() { ForcePlay(*this); }

void Common_Skill_DyanmicAOE::PlayEffect() {
    if (!HasStepEffect(mEffectId)) return;
    // Only player casts pass a callback, because only their effect is released later in OnUpdate.
    // For other casters mEffect stays null. The callback tests its UseRef first, since loading may
    // finish after this use of the step is over.
    if (IsRoleCaster(Sender) || IsOtherPlayerCaster(Sender)) {
        const UseRef<Common_Skill_DyanmicAOE> use(this);
        // The effect keeps its own lifetime, so a late one needs nothing from the step.
        EffectManager::Instance()->PlayEffect(mPos, mEffectId, Sender, true, true, [use](Ref<SceneObject> object) {
            if (use) use->LoadEffectComplete(object);
        });
    } else {
        EffectManager::Instance()->PlayEffect(mPos, mEffectId, Sender);
    }
}

void Common_Skill_DyanmicAOE::PlayEffect1() {
    if (!mStepInfo || !HasStepEffect(mStepInfo->mSkillEffect1)) return;
    EffectManager::Instance()->PlayEffect(Sender, mStepInfo->mSkillEffect1, 0.0f, nullptr, 0.0f);
}

void Common_Skill_DyanmicAOE::LoadEffectComplete(Ref<SceneObject> object) {
    // A null object leaves both handles empty, and OnUpdate then skips the release.
    mEffect = object;
    const Ref<ISkillEffect> effect = object ? object->GetComponent<ISkillEffect>() : nullptr;
    mEffectUse = UseRef<ISkillEffect>(effect.Get());
}

void Common_Skill_DyanmicAOE::OnUpdate() {
    ISkillStep::OnUpdate();
    // The base update can leave the step pooled; going on would work with fields that OnDestroy
    // has already reset.
    if (IsPooled) return;
    RunReportSchedule(*this, mSendTime, mRangeIndex);
    // Waits for the time and for the loaded object, whichever comes later: an effect that arrives
    // at 0.25 s is released on the first update after that. mUnBand makes it happen once, even
    // when the object has no ISkillEffect.
    if ((IsRoleCaster(Sender) || IsOtherPlayerCaster(Sender)) && mTime >= kUnbindSeconds && !mUnBand && mEffect) {
        if (mEffectUse) mEffectUse->SetBandTransform(nullptr);
        mUnBand = true;
    }
    if (mTime >= mCompleteTime) RemoveSelf();
}

void Common_Skill_DyanmicAOE::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mEffect = nullptr;
    mEffectUse = nullptr;
    mCompleteTime = 0;
    mSendTime.Clear();
    mEffectId = 0;
    mForward = 0;
    // OnInit doesn't set mRangeIndex or mUnBand, so without these resets a reused step would start
    // with its send times partly used and its effect marked as released.
    mRangeIndex = 0;
    mUnBand = false;
}

// Follows NextSkillId and appends each id, leaving out the starting skill. With 10 -> 11 -> 12 ->
// 11 the list gets 11 and 12, then the walk stops because 11 is already in it. Ids the caller put
// in `skills` beforehand stop the walk as well.
void Common_Skill_DyanmicAOE::GetPassiveSkill(int64_t skillId, List<int64_t>& skills) {
    // A chain that comes back to a skill met already ends there.
    for (Shared<SkillInfoDataItem> item = SkillInfoData::GetSkillInfo(skillId); item && item->NextSkillId != 0;
         item = SkillInfoData::GetSkillInfo(item->NextSkillId)) {
        if (item->NextSkillId == skillId || skills.Contains(item->NextSkillId)) return;
        skills.Add(item->NextSkillId);
    }
}

// ---- Several ranges

void Common_Skill_MutiAOE::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    if (!InitTiming(*this, mCompleteTime, mSendTime, mForward)) return;
    mRangeId.Clear();
    // The ids stay text here and become numbers at each check; "5,7" makes two ranges that are
    // tested one after the other.
    ForEachPiece(mStepParamInfo->RangeParam, ',', [&](std::string_view piece) { mRangeId.Add(std::string(piece)); });
    mMutiTargets.Clear();
    mPos = AreaCentre(sender, mForward);
    PlayAction();
    PlayAudio();
    PlayEffect();
}

void Common_Skill_MutiAOE::PlayAction() { ForcePlay(*this); }

void Common_Skill_MutiAOE::PlayEffect() {
    if (!HasStepEffect(mStepInfo->mSkillEffect)) return;
    EffectManager::Instance()->PlayEffect(mPos, mStepInfo->mSkillEffect, Sender);
}

void Common_Skill_MutiAOE::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    RunShapeChecks(*this, mSendTime, mSendIndex, mCompleteTime, [this] { CheckAllTargets(); });
}

void Common_Skill_MutiAOE::CheckAllTargets() {
    // Emptied for each send time, so a unit hit at one can count again at the next. Within one
    // send time, a unit standing in two ranges is listed once.
    mMutiTargets.Clear();
    for (const std::string& rangeId : mRangeId) CheckMutiTarget(StepInt(rangeId));
    ReportFound(*this, mMutiTargets);
}

void Common_Skill_MutiAOE::CheckMutiTarget(int rangeId) {
    // A missing row skips this range only; the others in the list are still tested.
    if (!SkillData::GetSkillRangeInfo(rangeId)) {
        LogManager::LogError("skill range null:", rangeId);
        return;
    }
    if (CheckTarget(mPos, rangeId)) AddOnce(mMutiTargets, mTargets);
}

void Common_Skill_MutiAOE::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mCompleteTime = 0;
    mSendTime.Clear();
    mForward = 0;
    mRangeId.Clear();
    mSendIndex = 0;
    mMutiTargets.Clear();
}

// ---- Several directions

void Common_Skill_MutiDirection::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    if (!InitTiming(*this, mCompleteTime, mSendTime, mForward)) return;
    mRangeId = StepInt(mStepParamInfo->RangeParam);
    // A comma-separated list of angles that drives both the effects and the tests: "-30,0,30"
    // plays three effects and tests three directions at each send time.
    mSubType = mSkillInfo->mSubParam;
    mMutiTargets.Clear();
    PlayAction();
    PlayAudio();
    PlayEffect();
}

void Common_Skill_MutiDirection::PlayAction() { ForcePlay(*this); }

void Common_Skill_MutiDirection::PlayEffect() {
    if (!HasStepEffect(mStepInfo->mSkillEffect)) return;
    ForEachPiece(mSubType, ',', [&](std::string_view angle) {
        EffectManager::Instance()->PlayEffect(Sender, mStepInfo->mSkillEffect, StepFloat(angle), nullptr, 0.0f);
    });
}

void Common_Skill_MutiDirection::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    RunShapeChecks(*this, mSendTime, mSendIndex, mCompleteTime, [this] { CheckAllTargets(); });
}

void Common_Skill_MutiDirection::CheckAllTargets() {
    mMutiTargets.Clear();
    ForEachPiece(mSubType, ',', [&](std::string_view angle) { CheckAngleTarget(StepFloat(angle)); });
    ReportFound(*this, mMutiTargets);
}

void Common_Skill_MutiDirection::CheckAngleTarget(float angle) {
    const Shared<SkillRangeInfo> row = SkillData::GetSkillRangeInfo(mRangeId);
    if (!row) {
        LogManager::LogError("skill range null:", mRangeId);
        return;
    }
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units || !Sender || !Sender->Transform()) return;
    // Reads the sender's facing at the moment of the test, so the directions turn with the caster
    // during the step.
    const Vector3 direction = GameTools::RotateRound(Sender->Transform()->Forward(), Vector3::Up(), angle);
    const float length = StepFloat(row->HitShapeParam2);
    const float width = StepFloat(row->HitShapeParam3);
    // The two queries take their sizes in opposite order: the rectangle wants width before length,
    // the sector length before width.
    if (row->mHitType == SkillRangeType_Rect) {
        units->GetEnemysInRect(Sender, direction, width, length, mFound);
    } else if (row->mHitType == SkillRangeType_Sector) {
        units->GetEnemysInSector(Sender, Sender->Position(), direction, length, width, mFound);
    } else {
        // Leaves before the merge, since mFound may still hold the units of an earlier angle.
        return;
    }
    AddOnce(mMutiTargets, mFound);
}

void Common_Skill_MutiDirection::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mCompleteTime = 0;
    mSendTime.Clear();
    mRangeId = 0;
    // OnInit relies on this reset to begin again at the first send time.
    mSendIndex = 0;
    mForward = 0;
    mSubType.clear();
    mMutiTargets.Clear();
    mFound.Clear();
}

}  // namespace kage
