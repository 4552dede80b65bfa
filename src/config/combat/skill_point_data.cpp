/*
 * Loads two integer maps, the points by role level and the cost by skill level, and answers sums
 * and successor questions from them.
 */
#include "config/combat/skill_point_data.h"

#include "config/core/table.h"

namespace kage {

const StagedTable<SkillPointData> kStaged;

void SkillPointData::Declare(Table& table) const {
    table.File("skill_point").Into(SkillPointInfoDic, "Level", "Point", OnRepeat::Reject);
    // In this file "Point" is the skill level.
    table.File("skill_point_consumption").Into(SkillPointConsumDic, "Point", "Consum", OnRepeat::Reject);
}

int SkillPointData::GetConsumeBySkillLevel(int oldLevel, int newLevel) {
    int total = 0;
    for (const auto& [level, cost] : SkillPointConsumDic) {
        // From 3 to 6 this adds the costs of 4, 5 and 6; if newLevel is not above oldLevel,
        // nothing matches and the total is 0.
        if (oldLevel < level && level <= newLevel) total += cost;
    }
    return total;
}

int SkillPointData::GetNextAddMaxPointLevel(int level) {
    const List<int> levels = SkillPointInfoDic.Keys();
    const int position = levels.IndexOf(level);
    return position < 0 ? 0 : levels.Get(position + 1);
}

}  // namespace kage
