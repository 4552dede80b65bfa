/*
 * Declares how the achievement, title and adventure manual files turn into rows, and answers
 * queries on them. Each Declare binds columns to fields and names the map or list that receives
 * the rows, along with the key and the rule for repeated keys. The getters then read those static
 * containers, often by a key other than the row's own ID. Exchange titles differ: several rows are
 * merged into one title, and their getters make sure that the file has been loaded first.
 */
#include "config/activity/achievement_data.h"

#include "config/core/table.h"

namespace kage {
namespace {

const StagedTable<AchievementData> kStagedAchievements;
const StagedTable<AdventureManualData> kStagedManual;
const StagedTable<ShinobidoData> kStagedTitleExchange;

// Declare splits the manual's entries by this type and GetItem chooses a map by it, so the two
// must agree.
constexpr int kPromotionEntry = 1;

// A title has a row for each of its requirements.
void MergeTitle(const Shared<ShinobidoTitleData>& row, const BinXmlNode& node) {
    // The first row of an id becomes the title in the list; later rows with that id only add a
    // number to it, and their names are ignored. LimitType 0 fills neednum and any other value
    // fills rankFirstCount. Rows for title 7 with LimitType 0, Param2 50 and LimitType 1, Param2 3
    // give one title with neednum 50 and rankFirstCount 3. A second row of the same kind
    // overwrites the number.
    RowList<ShinobidoTitleData>& titles = ShinobidoData::mShinobidoTitleList;
    Shared<ShinobidoTitleData> title = FirstWith(titles, &ShinobidoTitleData::id, row->id);
    if (!title) title = titles.Add(row);
    (node.GetIntValue("LimitType") == 0 ? title->neednum : title->rankFirstCount) = node.GetIntValue("Param2");
}

}  // namespace

void AchievementData::Declare(Table& table) const {
    // One pass fills two maps with opposite rules for repeats. If rows 10 and 11 share SubType 3,
    // both are found by ID, but AchievementSubDic keeps only row 10. The order of rows in the file
    // therefore matters for the subtype lookup.
    table.File<AchievementItem>("achievement")
        .Column(&AchievementItem::ID, "ID")
        .Column(&AchievementItem::AchPic, "AchPic")
        .Column(&AchievementItem::AcceptJob, "AcceptJob")
        .Column(&AchievementItem::AcceptType, "AcceptType")
        .Column(&AchievementItem::Type, "Type")
        .Column(&AchievementItem::Num, "Num")
        .Column(&AchievementItem::Order, "Order")
        .Column(&AchievementItem::SubType, "SubType")
        .Column(&AchievementItem::PreList, "PreList")
        .Column(&AchievementItem::PostList, "PostList")
        .Column(&AchievementItem::Count, "Count")
        .Column(&AchievementItem::AwardId, "AwardId")
        .Column(&AchievementItem::AppellationId, "AppellationId")
        .Column(&AchievementItem::ExperiencePic, "ExperiencePic")
        .Into(mAchievementDataDic, &AchievementItem::ID, OnRepeat::Replace)
        .Into(AchievementSubDic, &AchievementItem::SubType, OnRepeat::KeepFirst);
    // The key comes from the column "TitleID"; the other columns here bear the names of their
    // fields.
    table.File<TitleItem>("title")
        .Column(&TitleItem::ID, "TitleID")
        .Column(&TitleItem::Name, "Name")
        .Column(&TitleItem::Type, "Type")
        .Column(&TitleItem::TitleType, "TitleType")
        .Column(&TitleItem::Color, "Color")
        .Column(&TitleItem::PropPack, "PropPack")
        .Column(&TitleItem::Describe, "Describe")
        .Column(&TitleItem::GetDescribe, "GetDescribe")
        .Column(&TitleItem::PhotoPath, "PhotoPath")
        .Column(&TitleItem::Subtype, "Subtype")
        .Column(&TitleItem::HaveStudents, "HaveStudents")
        .Column(&TitleItem::NotifyDecs, "NotifyDecs")
        .Into(TitleDic, &TitleItem::ID, OnRepeat::Replace);
}

Shared<TitleItem> AchievementData::GetTitleItem(int64_t id) { return TitleDic.Get(id); }
Shared<AchievementItem> AchievementData::GetItem(int id) { return mAchievementDataDic.Get(id); }
RowList<AchievementItem> AchievementData::GetAchievementDataList() { return mAchievementDataDic.Values(); }

void AdventureManualData::Declare(Table& table) const {
    using Entry = AdventureManualItem;
    // Each Where narrows the Into just before it, so a row lands in exactly one of the two maps:
    // type 1 in mConfigDicJInji, any other type in mConfigDic. The key is ProxyID, not ID. A
    // repeated quest replaces the earlier row only within its own map, so one quest may have an
    // entry in both.
    table.File<Entry>("adventure_manual")
        .Column(&Entry::ID, "ID")
        .Column(&Entry::ProxyID, "ProxyID")
        .Column(&Entry::Name, "Name")
        .Column(&Entry::Type, "Type")
        .Column(&Entry::Level, "Level")
        .Column(&Entry::Describe, "Describe")
        .Column(&Entry::Content, "Content")
        .Column(&Entry::Time, "Time")
        .Column(&Entry::Principal, "Principal")
        .Column(&Entry::RewardStr, "RewardStr")
        .Into(mConfigDicJInji, &Entry::ProxyID, OnRepeat::Replace)
        .Where([](const Entry& row) { return row.Type == kPromotionEntry; })
        .Into(mConfigDic, &Entry::ProxyID, OnRepeat::Replace)
        .Where([](const Entry& row) { return row.Type != kPromotionEntry; });

    using JobInfo = AdventureManualJobInfoItem;
    // Keyed by Job, since the getter is asked by job; if two rows name the same job, the later one
    // stays.
    table.File<JobInfo>("adventure_manual_job_info")
        .Column(&JobInfo::ID, "ID")
        .Column(&JobInfo::Job, "Job")
        .Column(&JobInfo::Interest, "Interest")
        .Column(&JobInfo::Rumors, "Rumors")
        .Column(&JobInfo::RoleIcon, "RoleIcon")
        .Into(mConfigDicAdventureManualJobInfo, &JobInfo::Job, OnRepeat::Replace);

    using Rank = AdventureManualNinjaLevelItem;
    table.File<Rank>("adventure_manual_NinjaLevel")
        .Column(&Rank::ID, "ID")
        .Column(&Rank::Name, "Name")
        .Column(&Rank::Prestige, "Prestige")
        .Column(&Rank::S_task, "S_task")
        .Column(&Rank::A_task, "A_task")
        .Column(&Rank::B_task, "B_task")
        .Column(&Rank::C_task, "C_task")
        .Column(&Rank::D_task, "D_task")
        .Column(&Rank::Color, "Color")
        .Column(&Rank::Prop, "Prop")
        .Column(&Rank::IconName, "IconName")
        .Column(&Rank::Rumors, "Rumors")
        .Column(&Rank::LimitTask, "LimitTask")
        .Column(&Rank::LimitTaskType, "LimitTaskType")
        .Column(&Rank::TitleIconName, "TitleIconName")
        .Into(mConfigDicAdventureManualNinjaLevel, &Rank::ID, OnRepeat::Replace);

    // Both the key and the value are text, so a caller that needs a number has to convert it.
    table.File<AdventureManualGlobalItem>("adventure_manual_global")
        .Column(&AdventureManualGlobalItem::ID, "ID")
        .Column(&AdventureManualGlobalItem::Value, "Value")
        .Into(mConfigDicAdventureManualNinjaGlobal, &AdventureManualGlobalItem::ID, OnRepeat::Replace);

    using Offer = Adventure_book_offer_reward_config;
    // Keyed by Level and not by ID: of several rows for one level only the last can be found.
    table.File<Offer>("adventure_book_offer_reward_config")
        .Column(&Offer::ID, "ID")
        .Column(&Offer::Level, "Level")
        .Column(&Offer::MinAmount, "MinAmount")
        .Column(&Offer::MaxAmount, "MaxAmount")
        .Column(&Offer::MinCapitalValue, "MinCapitalValue")
        .Column(&Offer::MaxCapitalValue, "MaxCapitalValue")
        .Into(mConfigDicAdventure_book_offer_reward_config, &Offer::Level, OnRepeat::Replace);
}

// Despite its name, `id` is compared with ProxyID, the key of both maps. The type only chooses the
// map: 2 and 3 search the same one, and the row found may have a different type from the one
// given.
Shared<AdventureManualItem> AdventureManualData::GetItem(int64_t id, int type) {
    return (type == kPromotionEntry ? mConfigDicJInji : mConfigDic).Get(id);
}

Shared<AdventureManualItem> AdventureManualData::GetItemByQuestId(int64_t questId) {
    // The second argument is the fallback. It is looked up on every call, but its result counts
    // only when mConfigDic has no entry, so for a quest found in both maps the entry that is not
    // of type 1 wins.
    return mConfigDic.Get(questId, mConfigDicJInji.Get(questId));
}

Shared<AdventureManualJobInfoItem> AdventureManualData::GetAdventureManualJobInfoItem(int job) {
    return mConfigDicAdventureManualJobInfo.Get(job);
}

Shared<AdventureManualNinjaLevelItem> AdventureManualData::GetAdventureManualNinjaLevelItem(int id) {
    return mConfigDicAdventureManualNinjaLevel.Get(id);
}

std::optional<std::string> AdventureManualData::GetAdventureManualGlobalValue(std::string_view id) {
    const Shared<AdventureManualGlobalItem> global = mConfigDicAdventureManualNinjaGlobal.Get(id);
    // Keeps an unknown id apart from a known id whose value is empty: the first gives nullopt, the
    // second an empty string.
    return global ? std::optional(global->Value) : std::nullopt;
}

Shared<Adventure_book_offer_reward_config> AdventureManualData::GetAdventure_book_offer_reward_config(int level) {
    return mConfigDicAdventure_book_offer_reward_config.Get(level);
}

void ShinobidoData::Declare(Table& table) const {
    // Uses Each instead of Into because rows have to be combined. MergeTitle searches the list for
    // titles already there, so the list must be emptied for a new load, or fresh rows would merge
    // into old titles. mInited is the flag that the getter below hands to LoadOnQuery.
    table.File<ShinobidoTitleData>("title_exchange")
        .Column(&ShinobidoTitleData::id, "TitleID")
        .Column(&ShinobidoTitleData::name, "Name")
        .Each(MergeTitle)
        .Empties(mShinobidoTitleList)
        .KeptOnLoad()
        .MarksAfter(mInited);
}

// The way to reach the titles with the load assured; reading mShinobidoTitleList directly skips
// that step. The reference is to the shared list itself, so a caller that changes it changes it
// for everyone.
RowList<ShinobidoTitleData>& ShinobidoData::GetShinobidoTitleData() {
    LoadOnQuery<ShinobidoData>(mInited);
    return mShinobidoTitleList;
}

Shared<ShinobidoTitleData> ShinobidoData::GetInfoById(int id) {
    // Goes through the getter and not the list, so that a lookup by id may also be the first
    // query.
    return FirstWith(GetShinobidoTitleData(), &ShinobidoTitleData::id, id);
}

}  // namespace kage
