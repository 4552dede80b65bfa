// The battle pass: its seasons, the rewards of each level on the normal and the premium (hoard) track, its tasks and
// what can be bought. Each class is both a table and its row. The getters answer for the local player's season.
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct ZhangLingReward {
    ZhangLingReward() = default;
    ZhangLingReward(std::string_view id, int count, bool bound) : mId(id), mCount(count), isBang(bound) {}
    // "id,count,bound". Throws for fewer fields.
    explicit ZhangLingReward(std::string_view text);

    // Of an item.
    std::string mId;
    int mCount = 0;
    // The item is bound.
    bool isBang = false;
};

class ZhanLingRule : public IConfigData {
public:
    static Shared<ZhanLingRule> GetZhanlingRule();
    // The next Monday 05:00 on the server's clock.
    static DateTime GetCurrentWeekend();

    int mOpenLevel = 0;
    DateTime mOpenTime;
    // The Monday of the opening week, which begins on a Sunday.
    DateTime mStartTime;
    DateTime mProtectOpenTime;
    DateTime mEndTime;
    int mDuringWeek = 0;
    int mSeason = 0;
    int mExp = 0;
    int mWeekMaxExp = 0;
    std::string mShowPartner;
    std::string mShowPartnerPath;
    std::string mBaseReward;
    std::string mBaseRewardIcon;
    int mNormalHoardPrice = 0;
    int mSpecialHoardPrice = 0;
    int mSpecialHoardLevel = 0;
    int mRefreshCount = 0;
    int mMaxView = 0;
    int mMaxViewAdd = 0;

    // By position in the file, from 1, which is what the server calls the season.
    static inline RowMap<int, ZhanLingRule> mZhanlingRules;

private:
    void Declare(Table& table) const override;
};

// Loads after ZhanLingRule, whose first row gives the reward of level 0.
class ZhanLingData : public IConfigData, public std::enable_shared_from_this<ZhanLingData> {
public:
    void Init() override;

    PROPERTY static RowMap<int, ZhanLingData>& ZhanLingDataDic() { return mZhanLingDataDic; }
    // Everything that the player has earned so far, merged.
    static RowList<ZhangLingReward> CreatShareDate();
    // Everything on one of the two tracks, merged.
    static RowList<ZhangLingReward> CreatShowRewardDate(bool normalTrack);
    // Merges a copy of the reward into the entry of its id. All ids that hold "302500" share one, at the head.
    static void AddNotRe(Shared<RowList<ZhangLingReward>> list, const ZhangLingReward& reward);
    // The index of the last reward shown for the levels from `startLevel` up to before `endLevel`; -1 for a bad range.
    static int CountGoodNum(int startLevel, int endLevel);

    // (season - 1) * 200 + level.
    int mId = 0;
    std::string mName;
    int mLevel = 0;
    int mSeason = 0;
    Shared<ZhangLingReward> mNormalReward;
    // One or two.
    RowList<ZhangLingReward> mHoaredReward;
    bool mIsSpecial = false;

    static inline RowMap<int, ZhanLingData> mZhanLingDataDic;
    // The shared handle that was initialised last.
    static inline Shared<ZhanLingData> Instance;

private:
    void Declare(Table& table) const override;
};

// Where a task has to be done.
struct DanceCondition {
    Vector3 mPosition;
    float mRadius = 0;

    // The one read last.
    static inline Shared<DanceCondition> currentCondition;
};

class ZhanLingTask : public IConfigData {
public:
    PROPERTY static RowMap<int, ZhanLingTask>& ZhanLingTaskDic() { return mZhanLingTaskDic; }
    static Shared<ZhanLingTask> GetZhanlingTask(int id);
    // The id of the season's last dance task plus 10000, or 0.
    static int GetCurrentDanceTaskId();

    int mId = 0;
    std::string mTaskName;
    // The kind of task, from which the texts and the condition follow.
    int mTaskId = 0;
    int mMaxSchedule = 0;
    int mSeason = 0;
    int mTaskExp = 0;
    int mMaxCount = 0;
    std::string mInterfaceID;
    std::string mTaskContent;
    std::string mTaskCompleted;
    std::string mTaskDesc;
    Shared<DanceCondition> mTaskConditions;

    static inline RowMap<int, ZhanLingTask> mZhanLingTaskDic;

private:
    void Declare(Table& table) const override;
};

class ZhanLingBuyLevel : public IConfigData {
public:
    PROPERTY static RowMap<int, ZhanLingBuyLevel>& ZLBuyLevelDic() { return mZLBuyLevelDic; }
    // `option` runs from 1 to 4.
    static Shared<ZhanLingBuyLevel> GetZLBuyLevel(int option);

    int mId = 0;
    int mLevel = 0;
    int mSeason = 0;
    int mPrice = 0;
    int mOldGold = 0;
    // -1 for no limit.
    int mLimitCount = 0;

    static inline RowMap<int, ZhanLingBuyLevel> mZLBuyLevelDic;

private:
    void Declare(Table& table) const override;
};

// Loads after ZhanLingData.
class ZhanLingBuyReward : public IConfigData {
public:
    // Of any season.
    static Shared<ZhanLingBuyReward> GetZLBuyReward(int id);

    int mId = 0;
    std::string mType;
    // How many of the item mReward both tracks of the first season give up to mLimLevel.
    int mNum = 0;
    int mReward = 0;
    int mLimLevel = 0;

    static inline RowMap<int, ZhanLingBuyReward> ZhanLingBuyRewardDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
