// The rows of SkillInfoData. A property makes a new list from its text at every read.
#pragma once

#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "base/math.h"
#include "config/core/rows.h"

namespace kage {

// The ids of the skills that a role can learn, in three groups.
struct SkillRoleLibraryItem {
    PROPERTY List<int64_t> SkillGroup1() const;
    PROPERTY List<int64_t> SkillGroup2() const;
    PROPERTY List<int64_t> SkillGroup3() const;

    std::string Id;
    std::string SkillGroupStr1;
    std::string SkillGroupStr2;
    std::string SkillGroupStr3;
};

// A skill slot of the combat screen.
struct SkillEquipItem {
    int Index = 0;
    int Type = 0;
    // The role level that unlocks the slot.
    int UnLocalLevel = 0;
    Vector3 Pos;
};

// A school of a job.
struct SkillGenreInfoItem {
    int Job = 0;
    int GenreIndex = 0;
    std::string GenreName;
    std::string GenreDesc;
    int UnlockLevel = 0;
    std::string GenreIcon;
    std::string GenreNameIcon;
};

struct SkillInfoDataItem {
    // An empty text gives a single 0 here, and an empty list in the others.
    PROPERTY List<int> LevelUpNRL() const;
    PROPERTY List<int> PreSkillLevel() const;
    PROPERTY List<int> ConsumeSkillPoint() const;
    PROPERTY List<std::string> SkillInfoGuide() const;

    int64_t Id = 0;
    int Job = 0;
    int Department = 0;
    int Type = 0;
    std::string LevelUpNRLStr;
    // The skills before and after it in its chain; 0 is none.
    int64_t PreSkillId = 0;
    int64_t NextSkillId = 0;
    std::string PreSkillLevelStr;
    std::string ConsumeSkillPointStr;
    std::string ConsumeSkillItem;
    int OriLevel = 0;
    int MaxLevel = 0;
    int UnlockLevel = 0;
    std::string IconPath;
    int Ultimate = 0;
    std::string SkillVideoPathId;
    std::string SkillVideoPhotoPath;
    std::string SkillInfoGuideStr;
    std::string SkillInfoId;
    std::string RankUpSkillInfo;
    int Open = 0;
    int Index = 0;
    std::string Name;
    int UnlockLevel2 = 0;
    std::string SkillCostId;
    std::string UnLockPSInfoId;
    int RankUpLevel = 0;
    std::string RankUpSkillid;
    // "level,id;level,id": the SkillPSEffect that it gains at each level.
    std::string PSEffectId;
    // The kind of range indicator.
    int skillRangeType = 0;
};

// A number in the description of a skill.
struct SkillDescParameter {
    float Param = 0;
    float LevelParam = 0;
};

struct SkillLevelDataItem {
    int64_t SkillId = 0;
    RowList<SkillDescParameter> Params;
    List<std::string> Formulas;
};

// The videos of a skill's preview.
struct SkillViadoDataItem {
    std::string Id;
    std::string Path1;
    std::string Path2;
    std::string Path3;
};

struct SkillTrickInfo {
    // The skills that the trick takes.
    PROPERTY List<int64_t> Skills() const;

    int Job = 1;
    int GenreIndex = 1;
    int Trick = 1;
    std::string skillStr;
    std::string Name;
    std::string Desc;
    // 1 if it takes any skill.
    int IsCustom = 0;
    List<std::string> PrtnerInfo;
    int Level = 1;
};

// The anger skill of a school.
struct SkillAnger {
    int64_t SkillID = 0;
    int GenreIndex = 0;
    int Job = 0;
    int UnLockLevel = 0;
};

struct SkillAngerLevel {
    int Level = 0;
    int NeedLevel = 0;
    // An item and its count have the same position.
    List<int64_t> CostItemId;
    List<int> CostItemCount;
    int CostCapitalType = 0;
    int CostCapitalCount = 0;
};

// What a partner changes in a skill.
struct SkillPartnerEnchanceInfo {
    PROPERTY List<std::string> Formulas() const;

    // 0 for every skill.
    int64_t SkillId = 0;
    int64_t PartnerId = 0;
    int64_t Close = 0;
    std::string NewSkillName;
    std::string NewSkillIcon;
    std::string NewSkillInfo;
    std::string IconPath;
    std::string NewSkillVideoImage;
    std::string NewSkillVideoPath;
    RowList<SkillDescParameter> Params;
    std::string FormulasStr;
};

}  // namespace kage
