#include "config/items/shenqi_data.h"

#include "config/core/table.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<ShenqiData> kStaged;

TableFile<ShenqiSkill> SkillFile(std::string_view name, const OnRepeat& onRepeat) {
    return TableFile<ShenqiSkill>(name)
        .Column(&ShenqiSkill::skillId, "Skill", As<int>())
        .Column(&ShenqiSkill::group, "SkillGroup")
        .Column(&ShenqiSkill::color, "SkillColor")
        .Column(&ShenqiSkill::colorScore, "ColorPoint")
        .Into(ShenqiData::mSkillDic, &ShenqiSkill::skillId, onRepeat);
}

}  // namespace

void ShenqiData::Declare(Table& table) const {
    table.File<ShenqiLevel>("artifact")
        .Column(&ShenqiLevel::job, "Job")
        .Column(&ShenqiLevel::level, "Level")
        .Column(&ShenqiLevel::sumStar, "LevelSumStar")
        .Column(&ShenqiLevel::breakLevel, "BreakLevel")
        .Column(&ShenqiLevel::pack, "PropPack")
        .Column(&ShenqiLevel::unLockId, "UnlockSkill")
        .Split("Consume", ':', &ShenqiLevel::upConId, &ShenqiLevel::upConCount)
        .Split("BreakConsume", ':', &ShenqiLevel::breakConId, &ShenqiLevel::breakConCount)
        .IntoNested(mShenqiDic, &ShenqiLevel::job, &ShenqiLevel::level, OnRepeat::Reject);
    table.File<ShenqiJobSkill>("artifact_skill")
        .Column(&ShenqiJobSkill::skillId, "Skill")
        .Column(&ShenqiJobSkill::job, "Job")
        .Column(&ShenqiJobSkill::defLevel, "SkillLevel")
        .Column(&ShenqiJobSkill::unLockLevel, "UnlockLevel")
        .Into(mJobDic, &ShenqiJobSkill::job, OnRepeat::Reject);
    table.Add(SkillFile("artifact_skill_library", OnRepeat::Reject));
    table.Add(SkillFile("artifact_skill_third", OnRepeat::KeepFirst).KeptOnLoad());
    table.File<ShenqiBaptize>("artifact_skill_random")
        .Column(&ShenqiBaptize::skillNum, "SkillNum")
        .Split("Consume", ':', &ShenqiBaptize::conId, &ShenqiBaptize::conCount)
        .Into(mBaptizeDic, &ShenqiBaptize::skillNum, OnRepeat::Reject);
    table.File<ShenqiGrow>("artifact_star")
        .Column(&ShenqiGrow::level, "Level")
        .Column(&ShenqiGrow::point, "StartStar")
        .Column(&ShenqiGrow::nextPoint, "NextStar", ListOf<int>(',').UnlessEmpty())
        .IntoNested(mGrowDic, &ShenqiGrow::level, &ShenqiGrow::point, OnRepeat::Reject);
}

Shared<ShenqiLevel> ShenqiData::GetShenqiLevelInfo(int job, int level) { return FindNested(mShenqiDic, job, level); }
Shared<ShenqiJobSkill> ShenqiData::GetJobSkillInfo(int job) { return mJobDic.Get(job); }
Shared<ShenqiSkill> ShenqiData::GetSkillInfo(int64_t skillId) { return mSkillDic.Get(skillId); }
Shared<ShenqiGrow> ShenqiData::GetGrowInfo(int level, int startStar) { return FindNested(mGrowDic, level, startStar); }

Shared<ShenqiBaptize> ShenqiData::GetBaptizeInfo(int job, int level) {
    const Shared<ShenqiLevel> artifact = GetShenqiLevelInfo(job, level);
    return artifact ? mBaptizeDic.Get(artifact->unLockId) : nullptr;
}

}  // namespace kage
