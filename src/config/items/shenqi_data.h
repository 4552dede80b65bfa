// The artifact of each job: its levels and stars, its own skill, and the skills that it can draw.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct ShenqiLevel {
    int job = 0;
    int level = 0;
    int sumStar = 0;
    int breakLevel = 0;
    std::string pack;
    // How many skills are unlocked.
    int unLockId = 0;
    // The items that raising the level and breaking through consume.
    int64_t upConId = 0;
    int upConCount = 0;
    int64_t breakConId = 0;
    int breakConCount = 0;
};

struct ShenqiJobSkill {
    int64_t skillId = 0;
    int job = 0;
    int defLevel = 0;
    int unLockLevel = 0;
};

struct ShenqiSkill {
    int64_t skillId = 0;
    int group = 0;
    int color = 0;
    int colorScore = 0;
};

// What it costs to draw so many skills anew.
struct ShenqiBaptize {
    int skillNum = 0;
    int64_t conId = 0;
    int conCount = 0;
};

struct ShenqiGrow {
    int level = 0;
    int point = 0;
    Shared<List<int>> nextPoint;
};

class ShenqiData : public IConfigData {
public:
    static Shared<ShenqiLevel> GetShenqiLevelInfo(int job, int level);
    static Shared<ShenqiJobSkill> GetJobSkillInfo(int job);
    static Shared<ShenqiSkill> GetSkillInfo(int64_t skillId);
    static Shared<ShenqiBaptize> GetBaptizeInfo(int job, int level);
    static Shared<ShenqiGrow> GetGrowInfo(int level, int startStar);

    // By job, then by level.
    static inline NestedRowMap<int, int, ShenqiLevel> mShenqiDic;
    static inline RowMap<int, ShenqiJobSkill> mJobDic;
    static inline RowMap<int64_t, ShenqiSkill> mSkillDic;
    static inline RowMap<int, ShenqiBaptize> mBaptizeDic;
    // By level, then by the star that a step starts from.
    static inline NestedRowMap<int, int, ShenqiGrow> mGrowDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
