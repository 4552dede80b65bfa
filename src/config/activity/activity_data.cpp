/*
 * Declares the files behind activity buttons, sign-in, login awards, the scarecrow event and the
 * seven-day activity, and looks up their rows. Most of the data goes into static maps whose key is
 * the value callers ask by, which is not always the row's ID. The login awards check for a load
 * before each query, while the scarecrow event has no rows and sets plain static values. The
 * questionnaire stands apart: it is parsed from text handed in by the caller and returned without
 * touching the static maps.
 */
#include "config/activity/activity_data.h"

#include "base/numbers.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<ActivityAnnouncementData> kStagedAnnouncements;
const StagedTable<ActivityData> kStagedLoginAwards;
const StagedTable<ActivityScarecrowData> kStagedScarecrow;
const StagedTable<NewActivityData> kStagedSevenDays;

void ActivityAnnouncementData::Declare(Table& table) const {
    // Keyed by FunID, the id that the getter takes. As in the other files of this Declare, the
    // first row of a repeated key stays and later ones are ignored, so the order in the file
    // decides.
    table.File<ActivityAnnouncementItem>("active_open_ui")
        .Column(&ActivityAnnouncementItem::ID, "ID")
        .Column(&ActivityAnnouncementItem::FunID, "FunID")
        .Column(&ActivityAnnouncementItem::Value, "Value")
        .Column(&ActivityAnnouncementItem::Key, "Key")
        .Into(mActivityAnnouncementItemDic, &ActivityAnnouncementItem::FunID, OnRepeat::KeepFirst);
    table.File<ActivityBtnItem>("activity_reward_btn")
        .Column(&ActivityBtnItem::ID, "ID")
        .Column(&ActivityBtnItem::FunID, "FunID")
        .Column(&ActivityBtnItem::SwitchId, "SwitchId")
        .Column(&ActivityBtnItem::Value, "Value")
        .Column(&ActivityBtnItem::OpenPanel, "OpenPanel")
        .Column(&ActivityBtnItem::UnsetFun, "UnsetFun")
        .Column(&ActivityBtnItem::MaskStr, "MaskStr")
        .Into(mActivityBtnItemItemDic, &ActivityBtnItem::FunID, OnRepeat::KeepFirst);
    table.File<ActivityOnlineRewardItem>("activity_online_reward")
        .Column(&ActivityOnlineRewardItem::ID, "ID")
        .Column(&ActivityOnlineRewardItem::rewardId, "rewardId")
        .Column(&ActivityOnlineRewardItem::CDTime, "CDTime")
        .Column(&ActivityOnlineRewardItem::bigReward, "bigReward")
        .Into(mActivityOnlineRewardItemDic, &ActivityOnlineRewardItem::ID, OnRepeat::KeepFirst);
    // MonthCardtWice is filled from the column "SubscriptionDouble"; renaming either side means
    // changing this pair.
    table.File<SignItem>("sign_config")
        .Column(&SignItem::ID, "ID")
        .Column(&SignItem::SignData, "SignData")
        .Column(&SignItem::RewardId, "RewardId")
        .Column(&SignItem::MonthCardtWice, "SubscriptionDouble")
        .Column(&SignItem::RetroactiveMoney, "RetroactiveMoney")
        .Column(&SignItem::CumulativeID, "CumulativeID")
        .Into(mSignItemItemDic, &SignItem::ID, OnRepeat::KeepFirst);
    // Keyed by BossID, so a boss listed twice keeps the effects and icon of its first row,
    // whatever the ID of the second.
    table.File<KillStarBossItem>("kill_star_boss")
        .Column(&KillStarBossItem::ID, "ID")
        .Column(&KillStarBossItem::BossID, "BossID")
        .Column(&KillStarBossItem::Effect1, "Effect1")
        .Column(&KillStarBossItem::Effect2, "Effect2")
        .Column(&KillStarBossItem::Icon, "Icon")
        .Into(mKillStarBossItemDic, &KillStarBossItem::BossID, OnRepeat::KeepFirst);
}

Shared<ActivityAnnouncementItem> ActivityAnnouncementData::GetActivityAnnouncementItem(int funId) {
    return mActivityAnnouncementItemDic.Get(funId);
}

Shared<ActivityBtnItem> ActivityAnnouncementData::GetActivityBtnItem(int funId) {
    return mActivityBtnItemItemDic.Get(funId);
}

Shared<ActivityBtnItem> ActivityAnnouncementData::GetActivityBtnItemByPanlName(std::string_view name) {
    // The map is keyed by FunID, so finding a panel means searching the values. When several
    // buttons open the same panel, the first one met in the map is returned.
    return FirstWith(mActivityBtnItemItemDic, &ActivityBtnItem::OpenPanel, name);
}

Shared<ActivityOnlineRewardItem> ActivityAnnouncementData::GetActivityOnlineRewardItem(int id) {
    return mActivityOnlineRewardItemDic.Get(id);
}

Shared<SignItem> ActivityAnnouncementData::GetSignItem(int id) { return mSignItemItemDic.Get(id); }

Shared<KillStarBossItem> ActivityAnnouncementData::GetKillStarBossItem(int64_t bossId) {
    return mKillStarBossItemDic.Get(bossId);
}

Shared<QuestionnaireSurveyItem> ActivityAnnouncementData::ParsingWenJuanData(std::string_view str) {
    const List<BinXmlNode> roots = BinXml::ParseXml(str)->docNode.Select("Object");
    // Guards roots[0] below. Text without such an element ends in an exception and not in an empty
    // questionnaire, so callers have to be ready for FormatError.
    if (roots.IsEmpty()) throw FormatError("the questionnaire has no Object element");

    // The readers are built from the inside out, since Children needs the finished reader of the
    // nested element: answers first, then questions, then the questionnaire. Answers are stored in
    // a map by ID, while questions go into a list without a key.
    const auto answers = TableFile<AnswerItem>("answer")
                             .Column(&AnswerItem::ID, "ID")
                             .Column(&AnswerItem::HaveInputBox, "HaveInputBox")
                             .Column(&AnswerItem::value, "value");
    const auto questions = TableFile<SurveyQuestItem>("question")
                               .Column(&SurveyQuestItem::ID, "ID")
                               .Column(&SurveyQuestItem::type, "type")
                               .Column(&SurveyQuestItem::mins, "mins")
                               .Column(&SurveyQuestItem::maxs, "maxs")
                               .Column(&SurveyQuestItem::notmust, "notmust")
                               .Column(&SurveyQuestItem::value, "value")
                               .Column(&SurveyQuestItem::StatisticalType, "StatisticalType")
                               .Children(&SurveyQuestItem::mAnswerItemDic, &AnswerItem::ID, answers);
    // ReadRow turns a single element into an object directly, with no Into and no static
    // container. Only the first Object is read; further ones are ignored.
    return TableFile<QuestionnaireSurveyItem>("Object")
        .Column(&QuestionnaireSurveyItem::version, "version")
        .Column(&QuestionnaireSurveyItem::reward, "reward")
        .Children(&QuestionnaireSurveyItem::mSurveyQuestItemList, questions)
        .ReadRow(roots[0]);
}

void ActivityData::Declare(Table& table) const {
    // Awards is one cell split at semicolons, so "1001;1002" gives two pieces; they stay text, and
    // the caller has to interpret them. Rows are keyed by ID, and a repeated one replaces the
    // earlier.
    table.File<SevendayAwardData>("sevenday_login_award")
        .Column(&SevendayAwardData::id, "ID")
        .Column(&SevendayAwardData::awardItem, "Awards", ListOf<std::string>(';', Empty::OnePiece))
        .Into(mSevendayLoginDic, &SevendayAwardData::id, OnRepeat::Replace)
        .MarksAfter(mInited);
}

// Every getter of the login awards has to call this before it touches mSevendayLoginDic. The flag
// it passes is the one that Declare names in MarksAfter.
void ActivityData::CheckIninted() { LoadOnQuery<ActivityData>(mInited); }

Shared<SevendayAwardData> ActivityData::GetSevendayItemById(int id) {
    CheckIninted();
    return mSevendayLoginDic.Get(id);
}

int ActivityData::GetSevendayLoginDataCount() {
    // Without this check, a count asked for before the load would be 0, which looks like a file
    // with no awards.
    CheckIninted();
    return mSevendayLoginDic.Count();
}

void ActivityScarecrowData::Declare(Table& table) const {
    // There is no row type here: the hook ignores its row argument and copies attributes of the
    // node at Object/Property straight into static members, which is why the lambda needs no
    // capture. Should more than one node match, the values of the last one read remain. Note that
    // scarecrowCredits comes from "special_credits".
    table.File("activity_scarecrow").At("Object/Property").Hook([](NoRow&, const BinXmlNode& node) {
        scarecrowNum = node.GetIntValue("scarecrow_num");
        specialEffect = node.GetIntValue("special_effect");
        scarecrowCredits = node.GetIntValue("special_credits");
    });
}

void NewActivityData::Declare(Table& table) const {
    // Keyed by TaskIndex, so that a task's reward can be found without knowing its row ID; a later
    // row with the same index replaces the earlier, even if its day or week differs. Day and
    // GetStar are read from "IndexDay" and "AwardStar".
    table.File<NewActivityRewardItem>("seven_day_activity_rule")
        .Column(&NewActivityRewardItem::ID, "ID")
        .Column(&NewActivityRewardItem::Day, "IndexDay")
        .Column(&NewActivityRewardItem::TaskIndex, "TaskIndex")
        .Column(&NewActivityRewardItem::TaskName, "TaskName")
        .Column(&NewActivityRewardItem::GetStar, "AwardStar")
        .Column(&NewActivityRewardItem::Condition, "Condition")
        .Column(&NewActivityRewardItem::AwardItem, "AwardItem")
        .Column(&NewActivityRewardItem::linkID, "LinkID")
        .Column(&NewActivityRewardItem::Week, "Week")
        .Into(mNewActivityRewardItemDic, &NewActivityRewardItem::TaskIndex, OnRepeat::Replace);
    // The one file in this Declare that keeps the first of repeated rows: if ID 5 comes with 10
    // stars and again with 20, the row with 10 stays. In the other three the later row would win.
    table.File<NewActivityStarItem>("seven_day_activity_star_award")
        .Column(&NewActivityStarItem::ID, "ID")
        .Column(&NewActivityStarItem::Stars, "Stars")
        .Column(&NewActivityStarItem::RewardID, "RewardID")
        .Column(&NewActivityStarItem::Week, "Week")
        .Column(&NewActivityStarItem::Picture, "Picture")
        .Into(mNewActivityStarItemDic, &NewActivityStarItem::ID, OnRepeat::KeepFirst);
    table.File<GuoQiItem>("country")
        .Column(&GuoQiItem::ID, "ID")
        .Column(&GuoQiItem::Name, "Name")
        .Column(&GuoQiItem::EnglishName, "EnglishName")
        .Column(&GuoQiItem::IataName, "IataName")
        .Column(&GuoQiItem::IconPath, "IconPath")
        .Column(&GuoQiItem::bigIconPath, "bigIconPath")
        .Into(mGuoQiItemDic, &GuoQiItem::ID, OnRepeat::Replace);
    table.File<LanguageItem>("language")
        .Column(&LanguageItem::ID, "ID")
        .Column(&LanguageItem::English, "English")
        .Column(&LanguageItem::IconPath, "IconPath")
        .Column(&LanguageItem::bigIconPath, "bigIconPath")
        .Column(&LanguageItem::LanName, "LanName")
        .Into(mLanguageDic, &LanguageItem::ID, OnRepeat::Replace);
}

Shared<NewActivityRewardItem> NewActivityData::GetNewActivityRewardItem(int taskIndex) {
    return mNewActivityRewardItemDic.Get(taskIndex);
}

RowList<NewActivityRewardItem> NewActivityData::GetNewActivityRewardListItem() {
    // Holds the tasks of all days and weeks together; a caller that wants one day has to filter by
    // Day and Week.
    return mNewActivityRewardItemDic.Values();
}

// Takes the row's ID, not a number of stars; to find the award for a star count, search the list
// from the next method.
Shared<NewActivityStarItem> NewActivityData::GetNewActivityStarItem(int id) { return mNewActivityStarItemDic.Get(id); }
RowList<NewActivityStarItem> NewActivityData::GetNewActivityStarListItem() { return mNewActivityStarItemDic.Values(); }
Shared<GuoQiItem> NewActivityData::GetGuoQiItemById(int id) { return mGuoQiItemDic.Get(id); }
Shared<LanguageItem> NewActivityData::GetLanguageItemById(int id) { return mLanguageDic.Get(id); }

}  // namespace kage
