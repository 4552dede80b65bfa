/*
 * Holds the tables of a seasonal reward track: the rules of the seasons, the levels with their
 * rewards, the tasks, and what can be bought. Rows of different seasons share one map per table,
 * and the season from RolePropQueryMgr picks among them, by a computed key or by comparing
 * mSeason. Loading order matters: level zero takes its icon from the rules, and the buyable
 * rewards are counted over the levels, so rules come before levels and levels before those offers.
 */
#include "config/activity/zhan_ling_data.h"

#include "base/text.h"
#include "common/log_manager.h"
#include "config/core/table.h"
#include "net/model/role_prop_query_mgr.h"
#include "net/session/time_sync_manager.h"

namespace kage {
namespace {

using namespace cells;
using Rewards = RowList<ZhangLingReward>;

const StagedTable<ZhanLingRule> kStagedRules;
const StagedTable<ZhanLingData> kStagedLevels;
const StagedTable<ZhanLingTask> kStagedTasks;
const StagedTable<ZhanLingBuyLevel> kStagedLevelPrices;
const StagedTable<ZhanLingBuyReward> kStagedBuyRewards;

// The distance between the level keys of two seasons. The ids in the data must follow it, or KeyOf
// would point into the wrong season.
constexpr int kLevelsPerSeason = 200;
constexpr int kOptionsPerSeason = 4;
constexpr int kIdRange = 10000;
constexpr int kDanceTask = 5;
constexpr int kMonday = 1;
constexpr int kWeekBeginsAtHour = 5;
constexpr int kProtectedSeconds = 30;
constexpr std::string_view kLeadingItem = "302500";
constexpr OnRepeat kLogRepeat = OnRepeat::LogError("zhanling repeat:{}");

int Season() { return RolePropQueryMgr::ZhanlingSeason(); }
// Seasons count from 1: level 5 is key 5 in season 1 and 2 * 200 + 5 = 405 in season 3.
int KeyOf(int level) { return (Season() - 1) * kLevelsPerSeason + level; }

// "year-month-day-hour"
DateTime ParseOpenTime(std::string_view text) {
    const List<int> fields = ListOf<int>('-', Strict<int>())(text);
    // Checked before the fields are indexed: "2030-1-7" has only three and is rejected.
    if (fields.Count() != 4) RejectRow("OpenTime is not year-month-day-hour");
    return DateTime(fields[0], fields[1], fields[2], fields[3]);
}

void DeriveTimes(ZhanLingRule& rule) {
    // Moves to the Monday of the opening but keeps the hour. With Monday as 1, an opening on a
    // Thursday, 4, goes back three days.
    rule.mStartTime = rule.mOpenTime.AddDays(kMonday - rule.mOpenTime.DayOfWeek());
    rule.mProtectOpenTime = rule.mOpenTime.AddSeconds(-kProtectedSeconds);
    // Counts from the Monday just set, so it has to come after it. Six weeks end 42 days after
    // that Monday, which is 39 days after a Thursday opening.
    rule.mEndTime = rule.mStartTime.AddDays(7.0 * rule.mDuringWeek);
}

std::optional<ZhangLingReward> ParseReward(std::string_view text) {
    // The constructor reads three fields, so a shorter text, an empty one included, means that
    // there is no reward.
    if (Pieces(text, ',').Count() < 3) return std::nullopt;
    return ZhangLingReward(text);
}

Rewards ParseHoardRewards(std::string_view text) {
    Rewards rewards = ListOf<Shared<ZhangLingReward>>(';', Parse(ParseReward))(text);
    // At most two rewards are kept. The minimum stops Resize from lengthening a list that has
    // fewer.
    rewards.Resize(std::min(rewards.Count(), 2));
    return rewards;
}

// Runs after the level table has been read and adds key 0, whose one hoard reward is the base icon
// of the first season. If the data already holds key 0, that row stays and the repeat is logged.
void AddLevelZero() {
    const Shared<ZhanLingRule> rule = ZhanLingRule::mZhanlingRules.Get(1);
    if (!rule) return;
    const auto level = MakeShared<ZhanLingData>();
    level->mHoaredReward.Add(MakeShared<ZhangLingReward>(rule->mBaseRewardIcon, 1, true));
    if (!ZhanLingData::mZhanLingDataDic.TryAdd(0, level)) LogManager::LogError("zhanling repeat:", 0);
}

// The stored levels with the keys from `first` to `last`, in ascending order.
RowList<ZhanLingData> Levels(int first, int last) {
    RowList<ZhanLingData> levels = RowsWhere(ZhanLingData::mZhanLingDataDic, [=](const ZhanLingData& level) {
        return first <= level.mId && level.mId <= last;
    });
    // Merged adds rewards in this order, so its result follows the levels and not the order of the
    // map.
    levels.Sort([](const auto& a, const auto& b) { return a->mId < b->mId; });
    return levels;
}

// AddNotRe puts copies into the new list, so the sums build up there and the counts in the stored
// levels stay as loaded.
Rewards Merged(const RowList<ZhanLingData>& levels, bool normalTrack, bool hoardTrack) {
    const auto merged = MakeShared<Rewards>();
    for (const Shared<ZhanLingData>& level : levels) {
        if (normalTrack && level->mNormalReward) ZhanLingData::AddNotRe(merged, *level->mNormalReward);
        if (!hoardTrack) continue;
        for (const auto& reward : level->mHoaredReward) ZhanLingData::AddNotRe(merged, *reward);
    }
    return *merged;
}

// Adds to the offer how many of its item the two tracks give up to its level limit. The limit is
// compared with level keys and not passed through KeyOf, so a limit of 205 covers keys 1 to 205,
// which reach into the second season.
void CountGivenByTracks(ZhanLingBuyReward& offer) {
    const std::string item = std::to_string(offer.mReward);
    const auto count = [&](const Shared<ZhangLingReward>& reward) {
        // A level may have no normal reward, hence the test for null.
        if (reward && reward->mId == item) offer.mNum += reward->mCount;
    };
    for (const Shared<ZhanLingData>& level : Levels(1, offer.mLimLevel)) {
        count(level->mNormalReward);
        std::ranges::for_each(level->mHoaredReward, count);
    }
}

// "x,y,z;radius"; nothing from any other text.
Shared<DanceCondition> ParseCondition(std::string_view text) {
    const Pieces parts(text, ';');
    if (parts.Count() < 2) return nullptr;
    // Each condition that is parsed also becomes the current one, so after a whole file the last
    // one parsed remains.
    return DanceCondition::currentCondition =
               MakeShared<DanceCondition>(DanceCondition{Vector3Of()(parts[0]), parts.Number<float>(1)});
}

// Yields no rows of its own but writes texts into tasks that are already stored. Its ID names a
// kind of task, so one node describes each task with that mTaskId, whatever the season.
void DescribeTasksOfKind(NoRow&, const BinXmlNode& node) {
    for (const auto& task : RowsWith(ZhanLingTask::mZhanLingTaskDic, &ZhanLingTask::mTaskId, node.GetIntValue("ID"))) {
        task->mTaskContent = node.GetStringValue("Name");
        task->mTaskCompleted = node.GetStringValue("TaskCompleted");
        task->mTaskDesc = node.GetStringValue("Desc");
        // Without a condition in the text, the task keeps the one it has.
        if (const auto condition = ParseCondition(node.GetStringValue("TaskConditions")))
            task->mTaskConditions = condition;
    }
}

template <class Row>
Shared<Row> IfOfThisSeason(const Shared<Row>& row) {
    // A row of another season is treated like a missing one, which catches keys and ids that reach
    // beyond the current season.
    return row && row->mSeason == Season() ? row : nullptr;
}

}  // namespace

ZhangLingReward::ZhangLingReward(std::string_view text) {
    // The fields are id, count and a flag that only the exact text "1" sets, so "1001,5,1" is five
    // of 1001 with the flag on.
    const Pieces fields(text, ',');
    *this = {fields[0], fields.Number<int>(1), fields[2] == "1"};
}

// ---- Seasons

void ZhanLingRule::Declare(Table& table) const {
    using Row = ZhanLingRule;
    // A row that is left out still takes its number, or every later season would shift.
    const auto position = std::make_shared<int>();
    // The count goes up ahead of the columns, so a row rejected for its OpenTime has been counted:
    // if the second row fails, the third is still season 3. Both lambdas share the counter because
    // they run after Declare has returned.
    table.File<Row>("zhanling_rule")
        .Hook([position](Row&) { ++*position; })
        .Column(&Row::mOpenLevel, "OpenLevel")
        .Column(&Row::mOpenTime, "OpenTime", Parse(ParseOpenTime))
        .Column(&Row::mDuringWeek, "Week")
        .Column(&Row::mSeason, "Season")
        .Column(&Row::mExp, "Exp")
        .Column(&Row::mWeekMaxExp, "WeekMaxExp")
        .Column(&Row::mShowPartner, "ShowPartner")
        .Column(&Row::mShowPartnerPath, "ShowPartnerPic")
        .Column(&Row::mBaseReward, "BaseReward")
        .Column(&Row::mBaseRewardIcon, "BaseRewardIcon")
        .Column(&Row::mNormalHoardPrice, "NormalHoardPrice")
        .Column(&Row::mSpecialHoardPrice, "SpecialHoardPrice")
        .Column(&Row::mSpecialHoardLevel, "SpecialHoardLevel")
        .Column(&Row::mRefreshCount, "RefreshCount")
        .Column(&Row::mMaxView, "MaxView")
        .Column(&Row::mMaxViewAdd, "MaxViewAdd")
        .Hook(DeriveTimes)
        .Into(
            mZhanlingRules, [position](const Row&) { return *position; }, OnRepeat::KeepFirst)
        .KeptOnLoad();
}

// Finds the rule by its position in the file, not by its mSeason column.
Shared<ZhanLingRule> ZhanLingRule::GetZhanlingRule() { return mZhanlingRules.Get(Season()); }

DateTime ZhanLingRule::GetCurrentWeekend() {
    const DateTime now = TimeSyncManager::Instance()->GetServerDataTime();
    // The week turns on Monday at 5:00. On Monday at 3:00 the result is 5:00 the same day; on
    // Wednesday that moment has passed, so seven days are added.
    const DateTime monday = now.Date().AddDays(kMonday - now.DayOfWeek()).AddHours(kWeekBeginsAtHour);
    return now < monday ? monday : monday.AddDays(7);
}

// ---- Levels

void ZhanLingData::Init() {
    Instance = weak_from_this().lock();
    // A handle that a script or the stack owns cannot be shared, but its copy serves as well.
    if (!Instance) Instance = MakeShared<ZhanLingData>(*this);
    IConfigData::Init();
}

void ZhanLingData::Declare(Table& table) const {
    using Row = ZhanLingData;
    // Only the remainder of the ID by 10000 is kept, and it has to equal KeyOf: 20205 becomes 205,
    // which is level 5 of season 2. Two IDs with the same remainder count as a repeat and are
    // logged.
    table.File<Row>("zhanling_reward")
        .Column(&Row::mId, "ID", As<int>().Then([](int id) { return id % kIdRange; }))
        .Column(&Row::mName, "Name")
        .Column(&Row::mLevel, "Level")
        .Column(&Row::mSeason, "Season")
        .Column(&Row::mNormalReward, "NormalReward", Parse(ParseReward))
        .Column(&Row::mHoaredReward, "HoardReward", Parse(ParseHoardRewards))
        .Column(&Row::mIsSpecial, "IsSpecial", Flag())
        .Into(mZhanLingDataDic, &Row::mId, kLogRepeat)
        .KeptOnLoad()
        .After(AddLevelZero);
}

void ZhanLingData::AddNotRe(Shared<Rewards> list, const ZhangLingReward& reward) {
    const bool leads = Contains(reward.mId, kLeadingItem);
    // An id that contains the leading item is compared only with the head of the list, since that
    // is where such a reward is kept; other rewards are sought by their exact id.
    const Shared<ZhangLingReward> entry = leads ? list->Get(0) : FirstWith(*list, &ZhangLingReward::mId, reward.mId);
    // If the head is some other item, a leading reward must not be added to its count and goes on
    // to be inserted.
    if (entry && (!leads || Contains(entry->mId, kLeadingItem))) {
        entry->mCount += reward.mCount;
        return;
    }
    list->Add(MakeShared<ZhangLingReward>(reward));
    // Brings the new entry to the front; the former head moves to the end, so the rest of the
    // order is not kept strictly.
    if (leads) std::swap((*list)[0], list->Last());
}

// Merges what the levels from 1 to the player's own give. The hoard track joins in only while
// ZhanlingHoard() is 1.
Rewards ZhanLingData::CreatShareDate() {
    return Merged(Levels(KeyOf(1), KeyOf(RolePropQueryMgr::ZhanlingLevel())), true,
                  RolePropQueryMgr::ZhanlingHoard() == 1);
}

Rewards ZhanLingData::CreatShowRewardDate(bool normalTrack) {
    // Shows one track at a time for the whole season. Stored ids are remainders below kIdRange, so
    // the range takes in every id from 1 up, and mSeason does the choosing.
    return Merged(RowsWith(Levels(1, kIdRange), &ZhanLingData::mSeason, Season()), normalTrack, !normalTrack);
}

// Counts one entry per level plus its hoard rewards, leaves out endLevel, and returns one less
// than the sum. From level 1 to 3 with two hoard rewards each, that is 2 * 3 - 1 = 5. An empty or
// reversed range gives -1.
int ZhanLingData::CountGoodNum(int startLevel, int endLevel) {
    const int begin = KeyOf(startLevel);
    const int end = KeyOf(endLevel);
    if (begin >= end || begin < 0 || end > mZhanLingDataDic.Count() + 1) return -1;
    int count = 0;
    for (const Shared<ZhanLingData>& level : Levels(begin, end - 1)) count += 1 + level->mHoaredReward.Count();
    return count - 1;
}

// ---- Tasks

void ZhanLingTask::Declare(Table& table) const {
    using Row = ZhanLingTask;
    table.File<Row>("zhanling_task")
        .Column(&Row::mId, "ID")
        .Column(&Row::mTaskName, "Name")
        .Column(&Row::mTaskId, "TaskID")
        .Column(&Row::mMaxSchedule, "MaxSchedule")
        .Column(&Row::mSeason, "Season")
        .Column(&Row::mTaskExp, "TaskExp")
        .Column(&Row::mMaxCount, "MaxCount")
        .Column(&Row::mInterfaceID, "InterfaceID")
        .Into(mZhanLingTaskDic, &Row::mId, OnRepeat::LogError("zhanlingContent repeat:{}"))
        .KeptOnLoad();
    // Has to follow the task file, because its hook looks for tasks that are already in the map.
    table.File("zhanling_namestring").Hook(DescribeTasksOfKind);
}

Shared<ZhanLingTask> ZhanLingTask::GetZhanlingTask(int id) { return IfOfThisSeason(mZhanLingTaskDic.Get(id)); }

int ZhanLingTask::GetCurrentDanceTaskId() {
    const auto dance = LastRow(mZhanLingTaskDic, [](const ZhanLingTask& task) {
        return task.mTaskId == kDanceTask && task.mSeason == Season();
    });
    // The id goes out raised by 10000, so task 37 becomes 10037, and 0 means that the season has
    // no such task. It must not be passed to GetZhanlingTask as it is, which expects the plain id.
    return dance ? dance->mId + kIdRange : 0;
}

// ---- Purchases

void ZhanLingBuyLevel::Declare(Table& table) const {
    using Row = ZhanLingBuyLevel;
    // A LimitCount of 0 is stored as -1, and other limits are stored unchanged.
    table.File<Row>("zhanling_buylevel")
        .Column(&Row::mId, "ID")
        .Column(&Row::mLevel, "Level")
        .Column(&Row::mSeason, "Season")
        .Column(&Row::mPrice, "Price")
        .Column(&Row::mOldGold, "OldGold")
        .Column(&Row::mLimitCount, "LimitCount", As<int>().Then([](int limit) { return limit == 0 ? -1 : limit; }))
        .Into(mZLBuyLevelDic, &Row::mId, kLogRepeat)
        .KeptOnLoad();
}

Shared<ZhanLingBuyLevel> ZhanLingBuyLevel::GetZLBuyLevel(int option) {
    // Option 2 of season 3 has the key 2 * 4 + 2 = 10. An option above 4 runs into the keys of the
    // next season, and the season check then gives null.
    return IfOfThisSeason(mZLBuyLevelDic.Get((Season() - 1) * kOptionsPerSeason + option));
}

void ZhanLingBuyReward::Declare(Table& table) const {
    using Row = ZhanLingBuyReward;
    // The hook comes after the columns because it reads mReward and mLimLevel. The levels have to
    // be loaded by then, or it finds nothing to count.
    table.File<Row>("zhanling_buyreward")
        .Column(&Row::mId, "ID")
        .Column(&Row::mType, "Type")
        .Column(&Row::mReward, "Reward")
        .Column(&Row::mLimLevel, "Level")
        .Hook(CountGivenByTracks)
        .Into(ZhanLingBuyRewardDic, &Row::mId, kLogRepeat)
        .KeptOnLoad();
}

Shared<ZhanLingBuyReward> ZhanLingBuyReward::GetZLBuyReward(int id) { return ZhanLingBuyRewardDic.Get(id); }

}  // namespace kage
