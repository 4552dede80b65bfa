// The files of SkillData.
#include "base/text.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

// A const at namespace scope is local to its source file, so this name can be repeated for other
// config classes without a clash.
const StagedTable<SkillData> kStaged;

namespace {

// Stands in for a SmallRange of zero in AimRanges.
constexpr float kDefaultSmallRange = 2;

// The parameter is a float, so the division keeps fractions: 1500 gives 1.5 and 5000 gives 5. It
// serves both the prepare time and the cooldown, which the files hold in milliseconds while the
// rows hold seconds.
float ToSeconds(float milliseconds) { return milliseconds / 1000; }

// The cell holds two times, of which the client needs the second.
void ReadPrepareTime(SkillInfo& skill, const BinXmlNode& node) {
    // This cell is read from the node by hand because only one part of it is kept. With "500,1500"
    // the list is 500 and 1500, index 1 is taken, and mPrepareTime becomes 1.5.
    const List<float> times = ListOf<float>(',')(node.GetValue("PrepareTime"));
    // Only a count of exactly one is reported; an empty cell passes silently. The report does not
    // stop the row from loading. It names mSkillId, so the ID column has to be filled before this
    // hook runs.
    if (times.Count() == 1) LogManager::LogError("skill id ", skill.mSkillId, " warningTime is single");
    skill.mPrepareTime = ToSeconds(times.Get(1));
}

// Derives both the list and its text from the single skill columns, so those columns must be
// filled first. TakeOffSkill, GreySkill and ChangeSkillId are not part of the list.
void ListSkills(ChangeRoleData& form) {
    // The order is fixed and unset skills keep their place, so the list always has twelve entries:
    // the four attacks are at 0 to 3, Roll at 4, Skill01 at 7 and BackRoll at 11. Moving an entry
    // shifts the meaning of the positions in the list and in the joined text.
    form.SkillList = {form.Attack01, form.Attack02, form.Attack03, form.Attack04, form.Roll,    form.ReplaceSkill,
                      form.Dash,     form.Skill01,  form.Skill02,  form.Skill03,  form.Skill04, form.BackRoll};
    // JoinSkill reads SkillList, so the list must be assigned before this call.
    form.Skills = SkillData::JoinSkill(form);
}

// One skill row feeds two containers: its id goes into a group under its cooldown type, and the
// row itself goes under its id. If skills 11 and 12 both have CoolDownType 7, the group for 7
// holds 11 and 12, which is what GetSkillByCoolDownType hands out.
TableFile<SkillInfo> Skills() {
    // A third argument to Column is the value for a row that does not give one. The cooldown
    // default is in milliseconds like the cells, so 5000 becomes 5 seconds through ToSeconds.
    // InAllCD and ShowSpecial are on by default, while the other Flag columns are off. The five
    // numbered Step columns end up together in mSkillSteps, and PrepareTime has no Column because
    // the hook reads it.
    return TableFile<SkillInfo>("skill_main")
        .ContinuedIn("skill_other")
        .Column(&SkillInfo::mSkillId, "ID")
        .Column(&SkillInfo::mTargetType, "TargetType")
        .Column(&SkillInfo::mCoolDownType, "CoolDownType")
        .Column(&SkillInfo::mSkillType, "SkillType", SkillType_1)
        .Column(&SkillInfo::mSkillFuncType, "SkillFuncType", SkillFuncType_Normal)
        .Column(&SkillInfo::mTurn2Target, "Turn2Target", Flag())
        .Column(&SkillInfo::mSkillStepType, "SkillStepType", "Skill_AOE1")
        .Column(&SkillInfo::mSubParam, "SubParam")
        .Column(&SkillInfo::mAttackStep, "AttackStep")
        .Column(&SkillInfo::mRangeIdStr, "TargetShapeId")
        .Column(&SkillInfo::mUIClick, "UIClick")
        .Column(&SkillInfo::mNormalizedTime, "NormalizedTime")
        .Column(&SkillInfo::mControlState, "ControlState")
        .Column(&SkillInfo::mCoolDownTime, "CoolDownValue", NumText("5000").Then(&ToSeconds))
        .Column(&SkillInfo::mCoolDownStr, "CoolDownString")
        .Column(&SkillInfo::mInAllCD, "InAllCD", Flag(1))
        .Column(&SkillInfo::mCreateAllCD, "CreateAllCD", Flag())
        .Column(&SkillInfo::mSkillBeHurtEffectStr, "BeHurtEffect")
        .Column(&SkillInfo::mSkillFlashEffect, "SkillFlashEffect")
        .Column(&SkillInfo::mAutoFightDistance, "AutoFightDistance", 2)
        .Column(&SkillInfo::mShowSpecial, "ShowSpecial", Flag(1))
        .Column(&SkillInfo::mWarningEffectStr, "WarningEffect")
        .Column(&SkillInfo::mWarningType, "WarningType")
        .Column(&SkillInfo::mIsWarningPath, "IsWarningPath", Flag())
        .Column(&SkillInfo::mIgnoreControl, "IgnoreControl", Flag())
        .Column(&SkillInfo::mConsumeTypeStr, "ConsumeType")
        .Column(&SkillInfo::mConsumeValueStr, "ConsumeValue")
        .Column(&SkillInfo::mNameIconPath, "NameIconPath")
        .Column(&SkillInfo::mNameIconPath2, "NameIconPath2")
        .Column(&SkillInfo::mNameIconType, "NameIconType")
        .Column(&SkillInfo::mReleaseLockFrame, "ReleaseLockFrame", 10)
        .Column(&SkillInfo::mReleaseRange, "ReleaseRange", NumText("-1"))
        .Column(&SkillInfo::DBM, "DBM")
        .Column(&SkillInfo::DBMTime, "DBMTime")
        .Column(&SkillInfo::mReleaseTurnRound, "ReleaseTurnRound", Flag())
        .Column(&SkillInfo::mHasEnergy, "HasEnergy", Flag())
        .Column(&SkillInfo::mIsParabolaAOE, "IsParabolaAOE", Boolean())
        .Column(&SkillInfo::mSkillCancel, "SkillCancel", Flag())
        .Column(&SkillInfo::mSkillCancelTotally, "SkillCancelTotally", Flag())
        .Column(&SkillInfo::mIsAttackRelease, "IsAttackRelease", Boolean())
        .Column(&SkillInfo::mUIEffect, "UIEffect")
        .Column(&SkillInfo::mAttackType, "AttackType")
        .Column(&SkillInfo::mAutoFightWait, "AutoFightWait", 30)
        .Numbered(&SkillInfo::mSkillSteps, "Step", 5, As<int>())
        .Hook(&ReadPrepareTime)
        .IntoGroups(SkillData::mSkillCoolDic, &SkillInfo::mCoolDownType, &SkillInfo::mSkillId)
        .KeptOnLoad()
        .Into(SkillData::mSkillInfoDic, &SkillInfo::mSkillId, OnRepeat::LogError("skill repeat:{}"));
}

TableFile<SkillStepInfo> Steps() {
    // One reader serves the three GenerEffect columns, so a change of separators or number types
    // reaches all of them at once.
    const auto effectByPosition = MapOf<int, int>(';', ',').UnlessEmpty();
    // Both ID and StepParamId default to 1. A row without an ID therefore claims step 1, and the
    // next such row counts as a repeat of it.
    return TableFile<SkillStepInfo>("skill_step_main")
        .ContinuedIn("skill_step_other")
        .Column(&SkillStepInfo::mSkillStep, "ID", 1)
        .Column(&SkillStepInfo::mSkillStepParamId, "StepParamId", 1)
        .Column(&SkillStepInfo::mSkillSound, "Sound")
        .Column(&SkillStepInfo::mSkillAction, "Action")
        .Column(&SkillStepInfo::mSkillEffect, "Effect")
        .Column(&SkillStepInfo::mSkillEffect1, "Effect1")
        .Column(&SkillStepInfo::mSkillEffect2, "Effect2")
        .Column(&SkillStepInfo::mActionDelay, "ActionDelay")
        .Column(&SkillStepInfo::mActionStop, "ActionStop")
        .Column(&SkillStepInfo::mActionStopContinue, "ActionStopContinue")
        .Column(&SkillStepInfo::mActionSendDelay, "ActionSendDelay")
        .Column(&SkillStepInfo::mActionPointHurtIndexStr, "ActionPointHurtIndex")
        .Column(&SkillStepInfo::mGenEffectDic, "GenerEffect", effectByPosition)
        .Column(&SkillStepInfo::mGenEffect1Dic, "GenerEffect1", effectByPosition)
        .Column(&SkillStepInfo::mGenEffect2Dic, "GenerEffect2", effectByPosition)
        .Column(&SkillStepInfo::mBuffLayerEffectStr, "BuffLayerEffect")
        .Into(SkillData::mSkillStepInfoDic, &SkillStepInfo::mSkillStep, OnRepeat::LogError("skill_step exist:{}"));
}

TableFile<SkillStepParamInfo> StepParameters() {
    // The column names are the names looked up in the file, so a spelling such as ExuteTime has to
    // match the content. HurtRange defaults to a text of three numbers, and ActionSpeedRatio to
    // -1, which differs from an explicit 0. IsFollow is on unless a row turns it off.
    return TableFile<SkillStepParamInfo>("skill_step_params_main")
        .ContinuedIn("skill_step_params_other")
        .Column(&SkillStepParamInfo::Id, "ID")
        .Column(&SkillStepParamInfo::Type, "Type", 1)
        .Column(&SkillStepParamInfo::Forward, "Forward")
        .Column(&SkillStepParamInfo::BlurTime, "BlurTime")
        .Column(&SkillStepParamInfo::ExuteTime, "ExuteTime")
        .Column(&SkillStepParamInfo::NextStepTime, "NextStepTime")
        .Column(&SkillStepParamInfo::ShakeCamera, "ShakeCamera")
        .Column(&SkillStepParamInfo::RangeParam, "RangeParam")
        .Column(&SkillStepParamInfo::HurtParams, "HurtParams")
        .Column(&SkillStepParamInfo::mSendTime, "SendTime")
        .Column(&SkillStepParamInfo::mFlySpeed, "FlySpeed")
        .Column(&SkillStepParamInfo::mFlyHeight, "FlyHeight", 5)
        .Column(&SkillStepParamInfo::mRotateX, "RotateX", 30)
        .Column(&SkillStepParamInfo::mHurtRange, "HurtRange", "2,2,3")
        .Column(&SkillStepParamInfo::mEmit, "Emit")
        .Column(&SkillStepParamInfo::mIsFollow, "IsFollow", Flag(1))
        .Column(&SkillStepParamInfo::mActionSpeedRatio, "ActionSpeedRatio", -1)
        .Into(SkillData::mSkillStepParamInfoDic, &SkillStepParamInfo::Id,
              OnRepeat::LogError("skill_step_params id exist:{}"));
}

TableFile<SkillRangeInfo> HitShapes() {
    // The key comes straight from the ID column and is not bound to a field of the row. Code that
    // holds only a SkillRangeInfo cannot tell its id from the columns read here, so it has to keep
    // the id it searched with.
    return TableFile<SkillRangeInfo>("skill_shape_main")
        .ContinuedIn("skill_shape_other")
        .Column(&SkillRangeInfo::mHitType, "HitShape", SkillRangeType_CircleTarget)
        .Column(&SkillRangeInfo::HitShapeParam1, "HitShapeParam1")
        .Column(&SkillRangeInfo::HitShapeParam2, "HitShapeParam2")
        .Column(&SkillRangeInfo::HitShapeParam3, "HitShapeParam3")
        .Into(SkillData::mSkillRangeInfoDic, "ID", OnRepeat::LogError("skill_shape exist:{}"));
}

TableFile<SkillStickRangeData> AimRanges() {
    // A SmallRange of 0 becomes kDefaultSmallRange, so 0 gives 2 while 1.5 stays 1.5; a row cannot
    // ask for a range of zero. Repeats follow Replace here, so the later row wins, whereas in the
    // tables split into main and other files the earlier row stays.
    return TableFile<SkillStickRangeData>("skill_stick_range")
        .Column(&SkillStickRangeData::ID, "ID")
        .Column(&SkillStickRangeData::Range, "Range")
        .Column(&SkillStickRangeData::CustomRange, "CustomRange")
        .Column(&SkillStickRangeData::SmallRange, "SmallRange",
                As<float>().Then([](float range) { return range == 0 ? kDefaultSmallRange : range; }))
        .Column(&SkillStickRangeData::Type, "Type")
        .Into(SkillData::mSkillStickRangeDataList, &SkillStickRangeData::ID, OnRepeat::Replace)
        .KeptOnLoad();
}

// The content names its files crosswise: skill_cg holds the effects, and skill_effect the actions.
TableFile<SkillEffectInfo> Effects() {
    // NoSkill is stored inverted: a row without it gets mIsSkill true, and a 1 gives false. The
    // hook lets an effect follow rotation only if it also follows position, so Band 0 with BandR 1
    // ends with both off. That needs both flags filled beforehand. As with the hit shapes, the id
    // is only the key and not a field.
    return TableFile<SkillEffectInfo>("skill_cg_main")
        .ContinuedIn("skill_cg_other")
        .Column(&SkillEffectInfo::mSkillEffectPath, "Path")
        .Column(&SkillEffectInfo::mModelPoint, "ModelPoint")
        .Column(&SkillEffectInfo::mBandPosition, "Band", Flag())
        .Column(&SkillEffectInfo::mBandRotation, "BandR", Flag())
        .Column(&SkillEffectInfo::mIsSkill, "NoSkill", Flag().Then(std::logical_not()))
        .Column(&SkillEffectInfo::mEffectTime, "EffectTime", NumText("3.0"))
        .Column(&SkillEffectInfo::mIsCameraSkill, "IsCameraSkill", Flag())
        .Column(&SkillEffectInfo::mHideKillerBoss, "HideKillerBoss")
        .Column(&SkillEffectInfo::mSpecialDeal, "SpecialDeal")
        .Hook([](SkillEffectInfo& effect) { effect.mBandRotation &= effect.mBandPosition; })
        .Into(SkillData::mSkillEffectInfoDic, "ID", OnRepeat::LogError("skill_cg exist:{}"));
}

TableFile<SkillActionInfo> Actions() {
    // A row that gives only an ID and a name still gets Dynamic 1, a ForwardSpeed of 0.3 and
    // MoveOrient true. To switch these off, the file has to say so.
    return TableFile<SkillActionInfo>("skill_effect_main")
        .ContinuedIn("skill_effect_other")
        .Column(&SkillActionInfo::mId, "ID")
        .Column(&SkillActionInfo::mActionName, "ActionName")
        .Column(&SkillActionInfo::mDistance, "MoveDistance")
        .Column(&SkillActionInfo::mStartTime, "MoveStartTime")
        .Column(&SkillActionInfo::mEndTime, "MoveEndTime")
        .Column(&SkillActionInfo::mFrame, "Frame")
        .Column(&SkillActionInfo::mDynamic, "Dynamic", 1)
        .Column(&SkillActionInfo::mForwardSpeed, "ForwardSpeed", NumText("0.3"))
        .Column(&SkillActionInfo::mMoveOrient, "MoveOrient", Boolean(true))
        .Into(SkillData::mSkillActionDic, &SkillActionInfo::mId, OnRepeat::LogError("skill_effect id exist:{}"));
}

TableFile<CameraShakeInfo> CameraShakes() {
    // In the Des column, "desc" is the default text and not a second column name. There is a
    // single file here, so a repeated ID can only come from within it, and it falls under Reject.
    return TableFile<CameraShakeInfo>("skill_camera_shake")
        .Column(&CameraShakeInfo::mId, "ID")
        .Column(&CameraShakeInfo::mNumofShakes, "numberOfShakes")
        .Column(&CameraShakeInfo::mShakeAmount, "shakeAmount", Vector3Of())
        .Column(&CameraShakeInfo::mRotationAmount, "rotationAmount", Vector3Of())
        .Column(&CameraShakeInfo::mDistance, "distance")
        .Column(&CameraShakeInfo::mSpeed, "speed")
        .Column(&CameraShakeInfo::mDecay, "decay")
        .Column(&CameraShakeInfo::mGuiShakeModifier, "guiShakeModifier")
        .Column(&CameraShakeInfo::mMultiplyByTimeScale, "multiplyByTimeScale", Flag())
        .Column(&CameraShakeInfo::mPingpong, "pingpong", Flag())
        .Column(&CameraShakeInfo::mRadioBlur, "radioBlur")
        .Column(&CameraShakeInfo::mDesc, "Des", "desc")
        .Into(SkillData::mCameraShakeInfoDic, &CameraShakeInfo::mId, OnRepeat::Reject);
}

TableFile<SkillCameraAnimation> CameraAnimations() {
    // FollowParent is true for every text except exactly "0", so "false" and "00" both count as
    // true. That differs from the Flag columns elsewhere, and replacing the lambda with Flag could
    // change existing rows. The key is the ID column, which GetCameraAnimation searches by model
    // id.
    return TableFile<SkillCameraAnimation>("skill_camera_animation")
        .Column(&SkillCameraAnimation::mAction, "Action")
        .Column(&SkillCameraAnimation::CameraAnimation, "CameraAnimation")
        .Column(&SkillCameraAnimation::AnimationClipName, "ClipName")
        .Column(&SkillCameraAnimation::mCameraChildName, "CameraChildName")
        .Column(&SkillCameraAnimation::mFollowParent, "FollowParent",
                Parse([](std::string_view text) { return text != "0"; }))
        .Column(&SkillCameraAnimation::mSpeed, "ClipSpeed", NumText("1.0"))
        .Column(&SkillCameraAnimation::mFov, "Fov", 60)
        .Column(&SkillCameraAnimation::mRotate, "Rotate", 1)
        .Into(SkillData::mCameraAnimationDic, "ID", OnRepeat::Reject);
}

TableFile<SkillSoundInfo> Sounds() {
    // Volume defaults to 1.0, so a row without one is not silent. The job-specific names depend on
    // the UserRoleJob flag, which the hook at the end enforces.
    return TableFile<SkillSoundInfo>("skill_sound")
        .Column(&SkillSoundInfo::mSoundId, "ID")
        .Column(&SkillSoundInfo::mSkillSoundPath, "Path")
        .Column(&SkillSoundInfo::mVolume, "Volume", NumText("1.0"))
        .Column(&SkillSoundInfo::mGroup, "Group")
        .Column(&SkillSoundInfo::mIsSkillSound, "IsSkillSound", Flag())
        .Column(&SkillSoundInfo::mSoundbankName, "SoundbankName")
        .Column(&SkillSoundInfo::mSoundEvent, "SoundEvent")
        .Column(&SkillSoundInfo::mNextSoundId, "NextSoundId")
        .Column(&SkillSoundInfo::mSoundName, "SoundName")
        .Column(&SkillSoundInfo::mSoundTime, "SoundTime")
        .Column(&SkillSoundInfo::mScope, "Scope", Flag())
        .Column(&SkillSoundInfo::mExternalStatus, "ExternalStatus", Flag())
        .Column(&SkillSoundInfo::mExternalName, "ExternalName")
        .Column(&SkillSoundInfo::mUserRoleJob, "UserRoleJob", Flag())
        .Column(&SkillSoundInfo::mJobExternalNames, "JobExternalNames")
        .Hook([](SkillSoundInfo& sound) {
            // After this, non-empty job names imply that the flag is set. The test needs both
            // columns already read; run earlier, it would clear nothing that a later read does not
            // fill again.
            if (!sound.mUserRoleJob) sound.mJobExternalNames.clear();
        })
        .Into(SkillData::mSkillSoundInfoDic, &SkillSoundInfo::mSoundId, OnRepeat::Reject);
}

TableFile<BuffInfo> Buffs() {
    // IsShowUI, ShowTime, ShowByUnitHide and ShowEffectMax are on unless a row turns them off,
    // while IsHeadBuff is off. Some fields differ in name from their column: mBreakBuff comes from
    // CanGatherBreak, and mEffectText from IsShowUIEffect, which is not read as a flag.
    return TableFile<BuffInfo>("buff")
        .Column(&BuffInfo::mId, "ID")
        .Column(&BuffInfo::mName, "Name")
        .Column(&BuffInfo::mBuffType, "BuffType")
        .Column(&BuffInfo::mIcon, "Icon")
        .Column(&BuffInfo::mIconPath, "IconPath")
        .Column(&BuffInfo::mShowUI, "IsShowUI", Flag(1))
        .Column(&BuffInfo::mHeadBuff, "IsHeadBuff", Flag())
        .Column(&BuffInfo::mEffect, "Effect")
        .Column(&BuffInfo::mEffectAdd, "EffectAdd")
        .Column(&BuffInfo::mEffectDestroy, "EffectDestroy")
        .Column(&BuffInfo::mSound, "Sound")
        .Column(&BuffInfo::mDesc, "BuffDes")
        .Column(&BuffInfo::mEffectText, "IsShowUIEffect")
        .Column(&BuffInfo::mAction, "Action")
        .Column(&BuffInfo::mShowTime, "ShowTime", Flag(1))
        .Column(&BuffInfo::mShowByUnitHide, "ShowByUnitHide", Flag(1))
        .Column(&BuffInfo::mUIStarSkillId, "UIStarSkillId")
        .Column(&BuffInfo::mUIEffectSkillId1, "UIEffectSkillId1")
        .Column(&BuffInfo::mUIEffectSkillId2, "UIEffectSkillId2")
        .Column(&BuffInfo::mBlackCamera, "BlackCamera")
        .Column(&BuffInfo::mEffectWeight, "EffectWeight")
        .Column(&BuffInfo::mProgressIcon, "ProgressIcon")
        .Column(&BuffInfo::mUI123Effect, "UI123Effect")
        .Column(&BuffInfo::mBreakBuff, "CanGatherBreak")
        .Column(&BuffInfo::mSpecialSkillId, "SpecialSkillId")
        .Column(&BuffInfo::mSpecialSkillType, "SpecialSkillType")
        .Column(&BuffInfo::mShowEffectMax, "ShowEffectMax", Flag(1))
        .Into(SkillData::mBuffInfoDic, &BuffInfo::mId, OnRepeat::LogError("buff exist:{}"));
}

TableFile<SkillPSEffect> PassiveEffects() {
    // The id is read as an int although the container is keyed by int64_t, so ids in this file
    // have to fit in an int. Forms reads its key in the same way.
    return TableFile<SkillPSEffect>("skill_passive_effect")
        .Column(&SkillPSEffect::Id, "ID", As<int>())
        .Column(&SkillPSEffect::Script, "Script")
        .Column(&SkillPSEffect::Effect, "Effect")
        .Into(SkillData::mSkillPSEffectDic, &SkillPSEffect::Id, OnRepeat::LogError("skill_passive_effect id exist:{}"));
}

TableFile<PassiveSkillInfo> PassiveSkills() {
    // Rows whose id is zero or negative are dropped before they reach the container. The key is
    // the pair of id and level: 7 at level 1 and 7 at level 2 live side by side, and only a second
    // 7 at level 1 is a repeat. SkillModify is stored as it stands and becomes a number in
    // GetPassiveSkillEffect.
    return TableFile<PassiveSkillInfo>("skill_passive_main")
        .ContinuedIn("skill_passive_other")
        .Column(&PassiveSkillInfo::Id, "PassiveSkillID")
        .Column(&PassiveSkillInfo::Level, "Level")
        .Column(&PassiveSkillInfo::SkillModify, "SkillModify")
        .Only([](const PassiveSkillInfo& passive) { return passive.Id > 0; })
        .IntoNested(SkillData::mPassiveSkillDic, &PassiveSkillInfo::Id, &PassiveSkillInfo::Level,
                    OnRepeat::LogError("skill_passives.xml id level is repeat!{0}"));
}

TableFile<SkillModifyInfo> Modifiers() {
    // Passive skills refer to these rows by ID. Nothing here checks those references while
    // loading, so a removed modifier shows only later, as a null from GetPassiveSkillEffect.
    return TableFile<SkillModifyInfo>("skill_modify_main")
        .ContinuedIn("skill_modify_other")
        .Column(&SkillModifyInfo::Id, "ID")
        .Column(&SkillModifyInfo::EffectSkillId, "EffectSkill")
        .Column(&SkillModifyInfo::EffectType, "EffectType")
        .Column(&SkillModifyInfo::EffectCalType, "EffectCalType")
        .Column(&SkillModifyInfo::EffectValue, "EffectValue")
        .Into(SkillData::mSkillModifyDic, &SkillModifyInfo::Id, OnRepeat::LogError("skill_modify.xml id is repeat!{}"));
}

TableFile<ChangeRoleData> Forms() {
    // Goes through GetVector3, so a cell must have exactly three pieces: "1,2,3" gives (1, 2, 3),
    // but "1,2" gives the zero vector. Scale uses the Vector3Of reader instead, so the two kinds
    // of column need not treat a short cell alike.
    const auto exactVector = ListOf<std::string>(',').Then(&SkillData::GetVector3);
    // Both files share one set of ids, taken from ChangeTarget, so a carrier must not reuse the id
    // of a form in change_role. NoAngry and NoGod are set by default, while NoJump, NoFastRun,
    // NoPartner and NoDrug are not. ListSkills comes after the columns because it builds its list
    // from them.
    return TableFile<ChangeRoleData>("change_role")
        .ContinuedIn("carrier")
        .Column(&ChangeRoleData::Id, "ChangeTarget", As<int>())
        .Column(&ChangeRoleData::ChangeSkillId, "ChangeSkillId")
        .Column(&ChangeRoleData::IsQuitCR, "QuitCR", Flag())
        .Column(&ChangeRoleData::IsNature, "Nature", Flag())
        .Column(&ChangeRoleData::CRBuff, "CRBuff")
        .Column(&ChangeRoleData::Attack01, "Attack01")
        .Column(&ChangeRoleData::Attack02, "Attack02")
        .Column(&ChangeRoleData::Attack03, "Attack03")
        .Column(&ChangeRoleData::Attack04, "Attack04")
        .Column(&ChangeRoleData::Roll, "Roll")
        .Column(&ChangeRoleData::ReplaceSkill, "Replace")
        .Column(&ChangeRoleData::Dash, "Dash")
        .Column(&ChangeRoleData::BackRoll, "BackRoll")
        .Column(&ChangeRoleData::IsPartner, "IsPartner", Flag())
        .Column(&ChangeRoleData::Skill01, "Skill01")
        .Column(&ChangeRoleData::Skill02, "Skill02")
        .Column(&ChangeRoleData::Skill03, "Skill03")
        .Column(&ChangeRoleData::Skill04, "Skill04")
        .Column(&ChangeRoleData::TakeOffSkill, "TakeOffSkill")
        .Column(&ChangeRoleData::IsNoAngry, "NoAngry", Flag(1))
        .Column(&ChangeRoleData::IsNoGod, "NoGod", Flag(1))
        .Column(&ChangeRoleData::IsNoJump, "NoJump", Flag())
        .Column(&ChangeRoleData::IsNoFastRun, "NoFastRun", Flag())
        .Column(&ChangeRoleData::IsNoPartner, "NoPartner", Flag())
        .Column(&ChangeRoleData::IsNoDrug, "NoDrug", Flag())
        .Column(&ChangeRoleData::ShowSkillCount, "ShowSkillCount")
        .Column(&ChangeRoleData::IconName, "IconName")
        .Column(&ChangeRoleData::Scale, "Scale", Vector3Of())
        .Column(&ChangeRoleData::LookAtPoint, "LookAtPoint", exactVector)
        .Column(&ChangeRoleData::GetOnRange, "GetOnRange")
        .Column(&ChangeRoleData::CtrlCenter, "CtrlCenter", exactVector)
        .Column(&ChangeRoleData::CtrlRadius, "CtrlRadius")
        .Column(&ChangeRoleData::GreySkill, "GreySkill")
        .Hook(&ListSkills)
        .Into(SkillData::mChangeRoleDic, &ChangeRoleData::Id, OnRepeat::LogError("change_role id exist:{}"));
}

// The rows at `head` below `doc` join those there are.
template <class Row>
void AddRows(TableFile<Row> file, const BinXmlNode& doc, std::string_view head) {
    // KeptOnLoad has to come before the read, as it is what lets the new rows join the ones from
    // earlier loads. The table description is taken by value and built anew for each call, so
    // setting its path here does not affect the one given to Declare.
    file.KeptOnLoad().At(head).ReadRows(doc);
}

}  // namespace

// Hands over every table built above; a new builder function has no effect on the regular load
// until it is added here. The hooks look only at their own row and never at another table, so no
// entry relies on one before it.
void SkillData::Declare(Table& table) const {
    table.Add(Skills());
    table.Add(Steps());
    table.Add(HitShapes());
    table.Add(CameraShakes());
    table.Add(Effects());
    table.Add(Sounds());
    table.Add(StepParameters());
    table.Add(Buffs());
    table.Add(CameraAnimations());
    table.Add(Actions());
    table.Add(PassiveEffects());
    table.Add(Forms());
    table.Add(PassiveSkills());
    table.Add(Modifiers());
    table.Add(AimRanges());
}

// Uses the same description as the file load, so columns, defaults and the handling of repeats
// cannot drift apart. The same holds for the parse functions below.
void SkillData::ParseSkillStepXML(const BinXmlNode& doc, std::string_view head) { AddRows(Steps(), doc, head); }

void SkillData::ParseSkillStepParamsXML(const BinXmlNode& doc, std::string_view head) {
    AddRows(StepParameters(), doc, head);
}

void SkillData::ParseSkillShapeXML(const BinXmlNode& doc, std::string_view head) { AddRows(HitShapes(), doc, head); }

// Fills mSkillEffectInfoDic, the container behind GetSkillEffectInfo, since the function is named
// after the file and not after the rows.
void SkillData::ParseSkillCGXML(const BinXmlNode& doc, std::string_view head) { AddRows(Effects(), doc, head); }

// Despite the name, these rows are actions: they land in mSkillActionDic and are found through
// GetSkillActionInfo.
void SkillData::ParseSkillEffectXML(const BinXmlNode& doc, std::string_view head) { AddRows(Actions(), doc, head); }

// A third kind of effect row, kept in mSkillPSEffectDic and separate from the two above.
void SkillData::ParseSkillPassiveEffectXML(const BinXmlNode& doc, std::string_view head) {
    AddRows(PassiveEffects(), doc, head);
}

// The filter on the id belongs to the description, so rows with an id of zero or less are dropped
// here as well.
void SkillData::ParseSkillPassiveXML(const BinXmlNode& doc, std::string_view head) {
    AddRows(PassiveSkills(), doc, head);
}

void SkillData::ParseSkillModifyXML(const BinXmlNode& doc, std::string_view head) { AddRows(Modifiers(), doc, head); }

// The caller has already picked out the row nodes, so there is no path to set and AddRows is not
// used. KeptOnLoad is therefore called here directly, to keep the forms already loaded.
void SkillData::SetChangeRoleDicData(const List<BinXmlNode>& rows) { Forms().KeptOnLoad().ReadNodes(rows); }

}  // namespace kage
