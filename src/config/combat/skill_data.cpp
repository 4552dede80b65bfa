/*
 * Answers lookups in the static skill containers, which the table declarations fill. Most getters
 * are a single search by id; the cooldown type and the passive effect take a second step from the
 * row they find. GetVector3 and JoinSkill are helpers that the loading of forms also uses.
 */
#include "config/combat/skill_data.h"

#include "base/numbers.h"
#include "base/text.h"

namespace kage {

Shared<SkillInfo> SkillData::GetSkillInfo(int64_t skillId) {
    return skillId < 0 ? nullptr : mSkillInfoDic.Get(skillId);
}
Shared<List<int64_t>> SkillData::GetSkillByCoolDownType(int64_t coolDownType) {
    return mSkillCoolDic.Get(coolDownType);
}

int64_t SkillData::GetCoolDownTypeBySkillId(int64_t skillId) {
    // The last argument is what comes back when there is no row: an unknown id 900 gives 900, and
    // a negative id likewise comes back unchanged.
    return FieldOf(GetSkillInfo(skillId), &SkillInfo::mCoolDownType, skillId);
}

Shared<SkillStepInfo> SkillData::GetSkillStepInfo(int stepId) { return mSkillStepInfoDic.Get(stepId); }
Shared<SkillStepParamInfo> SkillData::GetSkillStepParamInfo(int paramId) { return mSkillStepParamInfoDic.Get(paramId); }
Shared<SkillRangeInfo> SkillData::GetSkillRangeInfo(int shapeId) { return mSkillRangeInfoDic.Get(shapeId); }
Shared<SkillStickRangeData> SkillData::GetSkillRangeStickInfo(int64_t id) { return mSkillStickRangeDataList.Get(id); }

Shared<SkillEffectInfo> SkillData::GetSkillEffectInfo(int effectId) { return mSkillEffectInfoDic.Get(effectId); }
Shared<SkillActionInfo> SkillData::GetSkillActionInfo(int actionId) { return mSkillActionDic.Get(actionId); }
Shared<CameraShakeInfo> SkillData::GetCameraShakeInfo(int shakeId) { return mCameraShakeInfoDic.Get(shakeId); }
Shared<SkillCameraAnimation> SkillData::GetCameraAnimation(int modelId) { return mCameraAnimationDic.Get(modelId); }
Shared<SkillSoundInfo> SkillData::GetSkillSoundInfo(int soundId) { return mSkillSoundInfoDic.Get(soundId); }

Shared<BuffInfo> SkillData::GetBuffInfo(int64_t buffId) { return mBuffInfoDic.Get(buffId); }
Shared<SkillPSEffect> SkillData::GetSkillPSEffectInfo(int64_t id) { return mSkillPSEffectDic.Get(id); }
Shared<ChangeRoleData> SkillData::GetChangeRoleInfo(int64_t formId) { return mChangeRoleDic.Get(formId); }

Shared<SkillModifyInfo> SkillData::GetPassiveSkillEffect(int64_t passiveSkillId, int level) {
    const Shared<PassiveSkillInfo> passive = FindNested(mPassiveSkillDic, passiveSkillId, level);
    // The passive row holds only a reference, which is turned into a number here at each lookup.
    // Null therefore means either no such passive and level, or no modifier under that number.
    return passive ? mSkillModifyDic.Get(Int64Or(passive->SkillModify)) : nullptr;
}

Vector3 SkillData::GetVector3(const List<std::string>& pieces) {
    // The count is checked first because the three indexes below rely on it.
    if (pieces.Count() != 3) return {};
    return {FloatOr(pieces[0]), FloatOr(pieces[1]), FloatOr(pieces[2])};
}

std::string SkillData::JoinSkill(const ChangeRoleData& form) {
    List<std::string> ids;
    // Zero ids are written too, so a position in the text equals the position in SkillList.
    for (const int64_t id : form.SkillList) ids.Add(std::to_string(id));
    return Join(ids, ",");
}

}  // namespace kage
