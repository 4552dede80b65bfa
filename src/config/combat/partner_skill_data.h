// The skills that partners bring into combat, and their levels.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"
#include "config/items/item_cost.h"

namespace kage {

struct PartnerSkill {
    int64_t id = 0;
    std::string type;
    int needParStar = 0;
    std::string skillDes;
    std::string icon;
    // The icon of its button on the combat screen.
    std::string icon2;
    std::string videoId;
    List<int64_t> childSkillId;
    // The kind of range indicator, or -1.
    int skillRangeType = 0;
    int skillRangeParam = 0;
};

struct PartnerSkillLevel {
    int64_t id = 0;
    uint8_t level = 0;
    int16_t need_level = 0;
    RowList<ItemCost> cost;
    List<std::string> desc;
    List<std::string> formula;
};

class PartnerSkillData : public IConfigData {
public:
    static Shared<PartnerSkill> GetPartnerSkill(int64_t id);
    static Shared<PartnerSkillLevel> GetPartnerSkillLevel(int64_t id, int level);

    static inline RowMap<int64_t, PartnerSkill> mPartnerSkillDic;
    static inline NestedRowMap<int64_t, int, PartnerSkillLevel> mPartnerSkillLevelDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
