#include "config/items/living_skill_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<LivingMakePlanData> kStagedPlans;
const StagedTable<LivingSkillLvData> kStagedLevels;

void LivingMakePlanData::Declare(Table& table) const {
    using Row = LiveMakeInfo;
    const auto cost = TupleOf(',', &MakeItemCost::ID, &MakeItemCost::Num);
    table.File<Row>("living_make_plan")
        .Column(&Row::ID, "ID")
        .Column(&Row::CoolTime, "CoolTime")
        .Column(&Row::Proficiency, "Proficiency")
        .Column(&Row::SkillType, "SkillType")
        .Column(&Row::ProficiencyLevel, "ProficiencyLevel")
        .Column(&Row::MadeTime, "MadeTime")
        .Hook([](Row& row, const BinXmlNode& node) {
            const Pieces output(node.GetValue("OutPutItem").value_or(""), ',');
            row.OutPutItemID = output.Number<int>(0);
            row.OutPutNum = output.Number<int>(1);
        })
        .Column(&Row::CostVitality, "ConstVitality")
        .Column(&Row::Probability, "Probability")
        .Column(&Row::NeedLearn, "NeedLearn", NonZero())
        .Column(&Row::CostItem, "CostItem", ListOf<Shared<MakeItemCost>>(';', cost))
        .Column(&Row::SpecialEvent, "SpecialEvent")
        .Column(&Row::SpecialProbability, "SpecialProbability")
        .Into(mLiveMakeDic, &Row::ID, OnRepeat::Reject);
}

Shared<LiveMakeInfo> LivingMakePlanData::GetInfoByID(int id) { return mLiveMakeDic.Get(id); }

Shared<LiveMakeInfo> LivingMakePlanData::GetInfoByOutputID(int itemId) {
    return FirstWith(mLiveMakeDic, &LiveMakeInfo::OutPutItemID, itemId);
}

RowList<LiveMakeInfo> LivingMakePlanData::GetByType(int skillType) {
    return RowsWith(mLiveMakeDic, &LiveMakeInfo::SkillType, skillType);
}

List<int> LivingMakePlanData::GetAllTypes() {
    List<int> types;
    for (const auto& [id, plan] : mLiveMakeDic) types.AddUnique(plan->SkillType);
    return types;
}

RowList<DataStruct> LivingMakePlanData::GetDataStructs() {
    RowList<DataStruct> skills;
    for (const int type : GetAllTypes()) skills.Add(MakeShared<DataStruct>(DataStruct{type, GetByType(type)}));
    return skills;
}

void LivingSkillLvData::Declare(Table& table) const {
    table.File<LiveSkillInfo>("living_skill_lv")
        .Column(&LiveSkillInfo::ID, "ID")
        .Column(&LiveSkillInfo::SkillType, "SkillType")
        .Column(&LiveSkillInfo::SkillLv, "SkillLv")
        .Column(&LiveSkillInfo::Exp, "Exp")
        .Into(mLiveSkillDic, &LiveSkillInfo::ID, OnRepeat::Reject)
        .MarksAfter(mInited);
}

void LivingSkillLvData::CheckInited() { LoadOnQuery<LivingSkillLvData>(mInited); }

Shared<LiveSkillInfo> LivingSkillLvData::GetInfoByID(int id) {
    CheckInited();
    return mLiveSkillDic.Get(id);
}

Shared<LiveSkillInfo> LivingSkillLvData::GetInfoByTypeAndLevel(int skillType, int level) {
    CheckInited();
    return LastRow(mLiveSkillDic,
                   [=](const LiveSkillInfo& row) { return row.SkillType == skillType && row.SkillLv == level; });
}

List<int> LivingSkillLvData::GetLevelsBytType(int skillType) {
    CheckInited();
    List<int> levels;
    for (const auto& row : RowsWith(mLiveSkillDic, &LiveSkillInfo::SkillType, skillType)) levels.Add(row->SkillLv);
    return levels;
}

}  // namespace kage
