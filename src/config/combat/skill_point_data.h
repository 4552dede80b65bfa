// The skill points that a role gains with its level, and those that raising a skill costs.
#pragma once

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

class SkillPointData : public IConfigData {
public:
    // The cost of every level above `oldLevel`, up to and including `newLevel`.
    static int GetConsumeBySkillLevel(int oldLevel, int newLevel);
    // The level that the file lists after this one; 0 if it is the last, or is not listed.
    static int GetNextAddMaxPointLevel(int level);

    // By role level.
    static inline Map<int, int> SkillPointInfoDic;
    // By the skill level to be reached.
    static inline Map<int, int> SkillPointConsumDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
