/*
 * Answers questions about skills from the static tables that Declare describes in
 * skill_info_data_files.cpp, and changes none of them. Those tables are the only state, so a
 * question asked before they are filled finds no rows. A single row comes back as a Shared that
 * can be null, and a filtered set as a list that can be empty. Role groups go from the text of a
 * library row through GroupOf to ids, and through GetSkillInfo to rows. Partner lookups prefer a
 * skill's own rows and fall back on those stored under kEverySkill.
 */
#include "config/combat/skill_info_data.h"

#include "base/numbers.h"
#include "base/text.h"
#include "common/log_manager.h"

namespace kage {
namespace {

// The SkillId under which a partner's row holds for every skill. GetSkillInfo finds nothing below
// 1, so 0 cannot clash with a skill that it returns.
constexpr int64_t kEverySkill = 0;

// Splits the group's text anew at each call. A type outside 1 to 3 is logged and gives an empty
// list, so a known role then has a count of 0, not -1.
List<int64_t> GroupOf(const SkillRoleLibraryItem& library, int type) {
    if (type == 1) return library.SkillGroup1();
    if (type == 2) return library.SkillGroup2();
    if (type == 3) return library.SkillGroup3();
    LogManager::LogError("Error GetType OverRange ", type);
    return {};
}

}  // namespace

Shared<SkillRoleLibraryItem> SkillInfoData::GetSkillRoleSkillLibrary(std::optional<std::string_view> roleid) {
    return roleid && !roleid->empty() ? mSkillRoleLibraryDic.Get(*roleid) : nullptr;
}

int SkillInfoData::GetSkillRoleSkillCountByType(std::optional<std::string_view> roleid, int type) {
    const Shared<SkillRoleLibraryItem> library = GetSkillRoleSkillLibrary(roleid);
    return library ? GroupOf(*library, type).Count() : -1;
}

Shared<RowList<SkillInfoDataItem>> SkillInfoData::GetSkillRoleSkillsByType(std::optional<std::string_view> roleid,
                                                                           int type) {
    const Shared<SkillRoleLibraryItem> library = GetSkillRoleSkillLibrary(roleid);
    if (!library) return nullptr;

    const auto skills = MakeShared<RowList<SkillInfoDataItem>>();
    for (const int64_t id : GroupOf(*library, type)) {
        // The row is added before the test, so ids 11, 12, 13 without a row for 12 give three
        // entries, the second null. This keeps the length equal to GetSkillRoleSkillCountByType;
        // callers must check each entry.
        if (!skills->Add(GetSkillInfo(id))) LogManager::LogError("skill is null :", id);
    }
    return skills;
}

Shared<SkillInfoDataItem> SkillInfoData::GetSkillInfo(int64_t skillId) {
    return skillId < 1 ? nullptr : mSkillInfoDataDic.Get(skillId);
}

int SkillInfoData::GetSkillInfoTypeById(int64_t skillId) {
    return FieldOf(GetSkillInfo(skillId), &SkillInfoDataItem::Type);
}

int64_t SkillInfoData::GetSkillInfoPreSkillById(int64_t skillId) {
    return FieldOf(GetSkillInfo(skillId), &SkillInfoDataItem::PreSkillId);
}

std::string SkillInfoData::GetSkillInfoIconPathById(int64_t skillId) {
    return FieldOf(GetSkillInfo(skillId), &SkillInfoDataItem::IconPath);
}

std::string SkillInfoData::GetSkillInfoIdById(int64_t skillId) {
    return FieldOf(GetSkillInfo(skillId), &SkillInfoDataItem::SkillInfoId);
}

RowList<SkillInfoDataItem> SkillInfoData::GetSkillListByJobDepartment(int job, int department, int type) {
    return RowsWhere(GetSkillListByJobAndTypeNotDepartment(job, type), [=](const SkillInfoDataItem& skill) {
        // In a chain 101, 102, 103 only 101 has no predecessor, so only 101 is kept.
        return skill.Department == department && skill.PreSkillId <= 0;
    });
}

RowList<SkillInfoDataItem> SkillInfoData::GetSkillListByJobAndType(int job, int department, int type) {
    RowList<SkillInfoDataItem> skills =
        RowsWhere(GetSkillListByJobAndTypeNotDepartment(job, type),
                  [=](const SkillInfoDataItem& skill) { return skill.Department == department; });
    // Index is read without a null test; the filter above has already read Department from each of
    // these rows.
    skills.Sort([](const auto& left, const auto& right) { return left->Index < right->Index; });
    return skills;
}

RowList<SkillInfoDataItem> SkillInfoData::GetSkillListByJobAndTypeNotDepartment(int job, int type) {
    return RowsWhere(mSkillInfoDataDic,
                     [=](const SkillInfoDataItem& skill) { return skill.Job == job && skill.Type == type; });
}

Shared<SkillEquipItem> SkillInfoData::GetSkillEquipData(int index) { return mSkillEquipDic.Get(index); }

Shared<SkillGenreInfoItem> SkillInfoData::GetSkillGenreInfo(int job, int index) {
    return FindNested(mSkillGenreInfoDic, job, index);
}

Shared<SkillViadoDataItem> SkillInfoData::GetSkillViadoData(std::optional<std::string_view> videoId) {
    return videoId && !videoId->empty() ? mSkillViadoDataItemDic.Get(*videoId) : nullptr;
}

Shared<SkillLevelDataItem> SkillInfoData::GetSkillLevel(int64_t skillId) {
    return skillId < 1 ? nullptr : mSkillLevelDataDic.Get(skillId);
}

std::string SkillInfoData::GetSkillParam(int64_t skillId) {
    List<std::string> pairs;
    // ReadParameters adds the pairs in the order of their column numbers, so the first piece of
    // the text comes from Parameter1 and ParameterLevel1.
    for (const auto& parameter : FieldOf(mSkillLevelDataDic.Get(skillId), &SkillLevelDataItem::Params))
        pairs.Add(FloatText(parameter->Param) + ',' + FloatText(parameter->LevelParam));
    return Join(pairs, ";");
}

std::string SkillInfoData::GetSkillFormulas(int64_t skillId) {
    return Join(FieldOf(mSkillLevelDataDic.Get(skillId), &SkillLevelDataItem::Formulas), ",");
}

Shared<SkillTrickInfo> SkillInfoData::GetTrickInfo(int job, int genre, int trick) {
    // The trick table is a plain list without a key, so this scans it, and the first of several
    // matching rows wins.
    return FirstRow(mSkillTrickInfoDataList, [=](const SkillTrickInfo& row) {
        return row.Job == job && row.GenreIndex == genre && row.Trick == trick;
    });
}

RowList<SkillTrickInfo> SkillInfoData::GetOneGenreTricks(int job, int genre) {
    return RowsWhere(mSkillTrickInfoDataList,
                     [=](const SkillTrickInfo& row) { return row.Job == job && row.GenreIndex == genre; });
}

bool SkillInfoData::TrickCanUse(int job, int genre, int trick, int64_t skillID) {
    const Shared<SkillTrickInfo> row = GetTrickInfo(job, genre, trick);
    // A row with IsCustom 1 accepts the skill id unchecked; otherwise the id must be in the row's
    // list. A trick without a row cannot be used.
    return row && (row->IsCustom == 1 || row->Skills().Contains(skillID));
}

Shared<SkillAnger> SkillInfoData::GetSkillAngerInfo(int job, int genreIndex) {
    return FindNested(mSkillAngerDic, job, genreIndex);
}

Shared<SkillAngerLevel> SkillInfoData::GetSkillAngerLevelInfo(int level) { return mSkillAngerLevelDic.Get(level); }

Shared<SkillPartnerEnchanceInfo> SkillInfoData::GetSkillPartnerEnchanceInfo(int64_t skillId, int64_t partnerId) {
    const auto own = FindNested(mSkillPartnerEnchanceDic, skillId, partnerId);
    return own ? own : FindNested(mSkillPartnerEnchanceDic, kEverySkill, partnerId);
}

RowList<SkillPartnerEnchanceInfo> SkillInfoData::GetSkillCanEquipPartner(int64_t skillId) {
    RowList<SkillPartnerEnchanceInfo> rows;
    // Rows are gathered in a local list, because GetSkillTiEquipPartner hands out the table's own.
    if (const auto own = GetSkillTiEquipPartner(skillId)) rows = *own;
    if (const auto generic = GetSkillTiEquipPartner(kEverySkill)) {
        // Own rows for partners 3 and 5 and generic rows for 5 and 8 give 3, 5, 8, where 5 keeps
        // its own row. For skill 0 both lists are the same, and the filter stops the rows from
        // appearing twice.
        rows.AddRange(RowsWhere(*generic, [&rows](const SkillPartnerEnchanceInfo& candidate) {
            return !FirstRow(rows,
                             [&](const SkillPartnerEnchanceInfo& row) { return row.PartnerId == candidate.PartnerId; });
        }));
    }
    return rows;
}

Shared<RowList<SkillPartnerEnchanceInfo>> SkillInfoData::GetSkillTiEquipPartner(int64_t skillId) {
    return mSkillPartnerEnchanceListDic.Get(skillId);
}

}  // namespace kage
