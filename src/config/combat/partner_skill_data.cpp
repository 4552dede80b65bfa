/*
 * Loads partner skills and their levels from two files, and looks them up. Skills are keyed by id
 * alone; levels are nested by skill id and then by level, so a level row is found only with both
 * keys.
 */
#include "config/combat/partner_skill_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<PartnerSkillData> kStaged;

void PartnerSkillData::Declare(Table& table) const {
    // An empty SkillRangeType cell is stored as -1, which keeps a skill without an indicator apart
    // from one of kind 0.
    table.File<PartnerSkill>("partner_skill")
        .Column(&PartnerSkill::id, "ID")
        .Column(&PartnerSkill::type, "Type")
        .Column(&PartnerSkill::needParStar, "ActRankUpStar")
        .Column(&PartnerSkill::skillDes, "SkillInfo")
        .Column(&PartnerSkill::icon, "IconPath")
        .Column(&PartnerSkill::icon2, "IconPath2")
        .Column(&PartnerSkill::videoId, "PartnerViedoPathId")
        .Column(&PartnerSkill::childSkillId, "ChildSkillId", ListOf<int64_t>(','))
        .Column(&PartnerSkill::skillRangeType, "SkillRangeType", Strict<int>().IfEmpty(-1))
        .Into(mPartnerSkillDic, &PartnerSkill::id, OnRepeat::LogInfo("配置id重了啊大哥:{}"));

    // A CostItem cell of "101:2,102:5" gives two costs: 2 of item 101 and 5 of item 102. Desc is
    // split at semicolons, unlike the other lists, so its texts may contain commas.
    table.File<PartnerSkillLevel>("partner_skill_level")
        .FollowsFirst()
        .Column(&PartnerSkillLevel::id, "SkillId")
        .Column(&PartnerSkillLevel::level, "Level")
        .Column(&PartnerSkillLevel::need_level, "LevelUpNRL")
        .Column(&PartnerSkillLevel::cost, "CostItem",
                ListOf<Shared<ItemCost>>(',', TupleOf(':', &ItemCost::ID, &ItemCost::Count)))
        .Column(&PartnerSkillLevel::desc, "Desc", ListOf<std::string>(';', Empty::OnePiece))
        .Column(&PartnerSkillLevel::formula, "Formula", ListOf<std::string>(','))
        .IntoNested(mPartnerSkillLevelDic, &PartnerSkillLevel::id, &PartnerSkillLevel::level,
                    OnRepeat::LogInfo("配置id重了啊大哥:{1}"));
}

Shared<PartnerSkill> PartnerSkillData::GetPartnerSkill(int64_t id) { return mPartnerSkillDic.Get(id); }

Shared<PartnerSkillLevel> PartnerSkillData::GetPartnerSkillLevel(int64_t id, int level) {
    return FindNested(mPartnerSkillLevelDic, id, level);
}

}  // namespace kage
