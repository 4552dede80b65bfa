// The skill library as the player sees and learns it. How a skill plays is in SkillData.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/combat/skill_library_rows.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

class SkillInfoData : public IConfigData {
public:
    static Shared<SkillRoleLibraryItem> GetSkillRoleSkillLibrary(std::optional<std::string_view> roleid);
    // `type` is a group from 1 to 3. An unknown role gives -1, and nothing.
    static int GetSkillRoleSkillCountByType(std::optional<std::string_view> roleid, int type);
    // An id without a row keeps its place in the list, as a null.
    static Shared<RowList<SkillInfoDataItem>> GetSkillRoleSkillsByType(std::optional<std::string_view> roleid,
                                                                       int type);

    // Nothing for an id below 1.
    static Shared<SkillInfoDataItem> GetSkillInfo(int64_t skillId);
    static int GetSkillInfoTypeById(int64_t skillId);
    static int64_t GetSkillInfoPreSkillById(int64_t skillId);
    static std::string GetSkillInfoIconPathById(int64_t skillId);
    static std::string GetSkillInfoIdById(int64_t skillId);
    // Only the skills that begin a chain.
    static RowList<SkillInfoDataItem> GetSkillListByJobDepartment(int job, int department, int type);
    // Sorted by Index.
    static RowList<SkillInfoDataItem> GetSkillListByJobAndType(int job, int department, int type);
    static RowList<SkillInfoDataItem> GetSkillListByJobAndTypeNotDepartment(int job, int type);

    static Shared<SkillEquipItem> GetSkillEquipData(int index);
    static Shared<SkillGenreInfoItem> GetSkillGenreInfo(int job, int index);
    static Shared<SkillViadoDataItem> GetSkillViadoData(std::optional<std::string_view> videoId);

    // Nothing for an id below 1.
    static Shared<SkillLevelDataItem> GetSkillLevel(int64_t skillId);
    // "1.5,0.2;30,5"
    static std::string GetSkillParam(int64_t skillId);
    static std::string GetSkillFormulas(int64_t skillId);

    static Shared<SkillTrickInfo> GetTrickInfo(int job, int genre, int trick);
    static RowList<SkillTrickInfo> GetOneGenreTricks(int job, int genre);
    static bool TrickCanUse(int job, int genre, int trick, int64_t skillID);

    static Shared<SkillAnger> GetSkillAngerInfo(int job, int genreIndex);
    static Shared<SkillAngerLevel> GetSkillAngerLevelInfo(int level);

    // The partner's row for that skill, or else its row for every skill.
    static Shared<SkillPartnerEnchanceInfo> GetSkillPartnerEnchanceInfo(int64_t skillId, int64_t partnerId);
    // The skill's own rows, then the other partners' rows for every skill.
    static RowList<SkillPartnerEnchanceInfo> GetSkillCanEquipPartner(int64_t skillId);
    // The table's own list of the skill's rows, or nothing.
    static Shared<RowList<SkillPartnerEnchanceInfo>> GetSkillTiEquipPartner(int64_t skillId);

    static inline RowMap<std::string, SkillRoleLibraryItem> mSkillRoleLibraryDic;
    static inline RowMap<int, SkillEquipItem> mSkillEquipDic;
    static inline NestedRowMap<int, int, SkillGenreInfoItem> mSkillGenreInfoDic;
    static inline RowMap<int64_t, SkillInfoDataItem> mSkillInfoDataDic;
    static inline RowMap<int64_t, SkillLevelDataItem> mSkillLevelDataDic;
    static inline RowMap<std::string, SkillViadoDataItem> mSkillViadoDataItemDic;
    static inline RowList<SkillTrickInfo> mSkillTrickInfoDataList;
    static inline NestedRowMap<int, int, SkillAnger> mSkillAngerDic;
    static inline RowMap<int, SkillAngerLevel> mSkillAngerLevelDic;
    static inline NestedRowMap<int64_t, int64_t, SkillPartnerEnchanceInfo> mSkillPartnerEnchanceDic;
    static inline RowGroups<int64_t, SkillPartnerEnchanceInfo> mSkillPartnerEnchanceListDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
