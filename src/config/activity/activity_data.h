// What the activity panels show: announcements and their buttons, the rewards for logging in, the seven-day activity.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// Callers find a row by funId rather than by ID, so the two numbers must not be mixed up when one
// is passed on.
struct ActivityAnnouncementItem {
    int ID = 0;
    int FunID = 0;
    std::string Value;
    int Key = 0;
};

// Can be reached in two ways, by funId or by the name of a panel, so a caller that knows only the
// panel needs no number.
struct ActivityBtnItem {
    int ID = 0;
    int FunID = 0;
    int SwitchId = 0;
    std::string Value;
    std::string OpenPanel;
    int UnsetFun = 0;
    std::string MaskStr;
};

// rewardId and CDTime are held as text, so code that calculates with either has to parse it first.
struct ActivityOnlineRewardItem {
    int ID = 0;
    std::string rewardId;
    std::string CDTime;
    int bigReward = 0;
};

// Only ID and MonthCardtWice are numbers here. The other fields are text, which whoever uses the
// row must split or convert.
struct SignItem {
    int ID = 0;
    std::string SignData;
    std::string RewardId;
    int MonthCardtWice = 0;
    std::string RetroactiveMoney;
    std::string CumulativeID;
};

// BossID has 64 bits, like the key of mKillStarBossItemDic and the argument of
// GetKillStarBossItem. Passing it through an int on the way would cut off its upper half.
struct KillStarBossItem {
    int ID = 0;
    int64_t BossID = 0;
    std::string Effect1;
    std::string Effect2;
    std::string Icon;
};

struct AnswerItem {
    std::string ID;
    std::string HaveInputBox;
    std::string value;
};

// The limits and flags are text, so an absent attribute stays distinguishable from a written "0".
// StatisticalType is an int and loses that difference: absent and "0" both read as 0.
struct SurveyQuestItem {
    std::string ID;
    std::string type;
    std::string mins;
    std::string maxs;
    std::string notmust;
    std::string value;
    int StatisticalType = 0;
    // The key is text, as AnswerItem::ID is; "1" and "01" are therefore two different answers.
    RowMap<std::string, AnswerItem> mAnswerItemDic;
};

// The top of a small tree: a survey holds its questions as a list, and each question holds its own
// answers in a map.
struct QuestionnaireSurveyItem {
    std::string version;
    std::string reward;
    RowList<SurveyQuestItem> mSurveyQuestItemList;
};

class ActivityAnnouncementData : public IConfigData {
public:
    static Shared<ActivityAnnouncementItem> GetActivityAnnouncementItem(int funId);
    static Shared<ActivityBtnItem> GetActivityBtnItem(int funId);
    static Shared<ActivityBtnItem> GetActivityBtnItemByPanlName(std::string_view name);
    static Shared<ActivityOnlineRewardItem> GetActivityOnlineRewardItem(int id);
    static Shared<SignItem> GetSignItem(int id);
    static Shared<KillStarBossItem> GetKillStarBossItem(int64_t bossId);

    // Reads a questionnaire, in which an absent attribute is empty or 0. Throws FormatError unless the text is XML with
    // the root "Object".
    static Shared<QuestionnaireSurveyItem> ParsingWenJuanData(std::string_view str);

    // The containers are static, so all instances of the class share one set, and the const
    // Declare can still name them as targets to fill. Being inline, they can be defined in this
    // header although several source files include it.
    static inline RowMap<int, ActivityAnnouncementItem> mActivityAnnouncementItemDic;
    static inline RowMap<int, ActivityBtnItem> mActivityBtnItemItemDic;
    static inline RowMap<int, ActivityOnlineRewardItem> mActivityOnlineRewardItemDic;
    static inline RowMap<int, SignItem> mSignItemItemDic;
    static inline RowMap<int64_t, KillStarBossItem> mKillStarBossItemDic;

private:
    void Declare(Table& table) const override;
};

struct SevendayAwardData {
    int id = 0;
    List<std::string> awardItem;
};

// The awards for logging in on each of seven days. Loads at its first query.
class ActivityData : public IConfigData {
public:
    // Code that reads mSevendayLoginDic directly has to call this first, because the map starts
    // out empty and is filled only by the load.
    static void CheckIninted();
    static Shared<SevendayAwardData> GetSevendayItemById(int id);
    static int GetSevendayLoginDataCount();

    static inline RowMap<int, SevendayAwardData> mSevendayLoginDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

// The settings of the shuriken practice, which outlive Clear.
class ActivityScarecrowData : public IConfigData {
public:
    // These three are 0 until the table has been read, so a 0 does not tell whether the setting is
    // 0 or not loaded yet.
    static inline int scarecrowNum = 0;
    static inline int specialEffect = 0;
    static inline int scarecrowCredits = 0;

private:
    void Declare(Table& table) const override;
};

// A row carries both an ID and a TaskIndex. The single lookup, GetNewActivityRewardItem, takes the
// task index, whereas stars are looked up by id.
struct NewActivityRewardItem {
    int ID = 0;
    int Day = 0;
    int TaskIndex = 0;
    std::string TaskName;
    int GetStar = 0;
    std::string Condition;
    std::string AwardItem;
    int linkID = 0;
    int Week = 0;
};

struct NewActivityStarItem {
    int ID = 0;
    int Stars = 0;
    std::string RewardID;
    int Week = 0;
    std::string Picture;
};

// A country and its flag.
struct GuoQiItem {
    int ID = 0;
    std::string Name;
    std::string EnglishName;
    std::string IataName;
    std::string IconPath;
    std::string bigIconPath;
};

struct LanguageItem {
    int ID = 0;
    // No column fills it.
    std::string Name;
    // Since Name stays empty on loaded rows, code that shows a language has to take its text from
    // another field, such as this one or LanName.
    std::string English;
    std::string IconPath;
    std::string bigIconPath;
    std::string LanName;
};

// The seven-day activity, and the countries and languages that the login scene needs.
class NewActivityData : public IConfigData {
public:
    static Shared<NewActivityRewardItem> GetNewActivityRewardItem(int taskIndex);
    static RowList<NewActivityRewardItem> GetNewActivityRewardListItem();
    static Shared<NewActivityStarItem> GetNewActivityStarItem(int id);
    static RowList<NewActivityStarItem> GetNewActivityStarListItem();
    static Shared<GuoQiItem> GetGuoQiItemById(int id);
    static Shared<LanguageItem> GetLanguageItemById(int id);

    static inline RowMap<int, NewActivityRewardItem> mNewActivityRewardItemDic;
    static inline RowMap<int, NewActivityStarItem> mNewActivityStarItemDic;
    static inline RowMap<int, GuoQiItem> mGuoQiItemDic;
    static inline RowMap<int, LanguageItem> mLanguageDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
