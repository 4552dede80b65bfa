/*
 * Declares the reward tables and looks up their rows by key, by level band or by condition.
 * LevelAwardData and ExternRewardTimesData load themselves at a query, guarded by their mInited
 * flags; the other classes only read their maps, which must have been filled before. The most
 * involved table is ninja_retrieve, where one line of the file becomes a BackInfo together with a
 * list of level bands, built by reading the same node once more for each band.
 */
#include "config/activity/reward_data.h"

#include "config/core/table.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<BackRewardData> kStagedBackRewards;
const StagedTable<LevelAwardData> kStagedLevelAwards;
const StagedTable<RewardData> kStagedRewards;
const StagedTable<ExternRewardTimesData> kStagedRewardTimes;

// Bands are numbered from 1 to this value in the column names. A further band in the table is read
// only once this number is raised.
constexpr int kLevelBands = 10;

// The columns of one band, which all end in its number.
TableFile<BackLevelInfo> BandColumns(int band) {
    using Row = BackLevelInfo;
    // For band 3 the columns are Level3, CommonConsume3, PerfectConsume3 and so on. A Level3 of
    // "10-19" gives minLevel 10 and maxLevel 19.
    const std::string number = std::to_string(band);
    return TableFile<Row>("ninja_retrieve")
        .Split("Level" + number, '-', &Row::minLevel, &Row::maxLevel)
        .Split("CommonConsume" + number, ',', &Row::commonCostType, &Row::commonCostCount)
        .Split("PerfectConsume" + number, ',', &Row::perfectCostId, &Row::perfectCostCount)
        .Column(&Row::commonReward, "CommonReward" + number)
        .Column(&Row::perfectReward, "PerfectReward" + number);
}

}  // namespace

void AwardData::Declare(Table& table) const {
    // The key is named as a column, "ID", and not as a field of the row like in the other tables
    // here. A later row with the same ID replaces the earlier one.
    table.File<AwardItem>("award")
        .At("Object/Property")
        .Column(&AwardItem::Name, "Name")
        .Column(&AwardItem::Kind, "Kind")
        .Column(&AwardItem::Exp, "Exp")
        .Column(&AwardItem::Money, "Money")
        .Column(&AwardItem::DefaultItemList, "DefaultItemList")
        .Column(&AwardItem::SelectItemList, "SelectItemList")
        .Column(&AwardItem::HeroicPoint, "HeroicPoint")
        .Column(&AwardItem::TitleID, "TitleID")
        .Column(&AwardItem::HuntPoint, "HuntPoint")
        .Column(&AwardItem::RenownList, "RenownList")
        .Into(mAwardDic, "ID", OnRepeat::Replace)
        .KeptOnLoad();
}

Shared<AwardItem> AwardData::GetAwardItem(int awardId) { return mAwardDic.Get(awardId); }

void BackRewardData::Declare(Table& table) const {
    // Parses one pair. The Spend column holds several, separated by ';', so "2,500;3,100" becomes
    // two entries: type 2 with count 500 and type 3 with count 100.
    const auto spend = TupleOf(',', &UnderSpend::type, &UnderSpend::count);
    TableFile<BackInfo> file = table.File<BackInfo>("ninja_retrieve")
                                   .Column(&BackInfo::actId, "ActID")
                                   .Column(&BackInfo::name, "ActivityName")
                                   .Column(&BackInfo::times, "Time")
                                   .Split("ItemPrice", ',', &BackInfo::itemPriceType, &BackInfo::itemPriceCount)
                                   .Column(&BackInfo::towerCheck, "TowerCheck")
                                   .Column(&BackInfo::towerDec, "TowerRewardDecrease")
                                   .Column(&BackInfo::getCapital, "GetCapital", Flag())
                                   .Column(&BackInfo::exp, "Exp")
                                   .Column(&BackInfo::spend, "Spend", ListOf<Shared<UnderSpend>>(';', spend))
                                   .Hook([](BackInfo& row) {
                                       // Spending options are kept only on rows that give
                                       // experience. The hook has to follow the Exp and Spend
                                       // columns, as it needs both to be read.
                                       if (row.exp <= 0) row.spend.Clear();
                                   })
                                   .Into(mBackRewardData, &BackInfo::actId, OnRepeat::Reject);
    for (int band = 1; band <= kLevelBands; ++band) {
        // Each hook owns a copy of its band's columns, because the temporary from BandColumns is
        // gone by the time a row is read. The hooks are added in ascending order, which makes
        // levelInfo run from band 1 upwards.
        file.Hook([columns = BandColumns(band)](BackInfo& row, const BinXmlNode& node) {
            row.levelInfo.Add(columns.ReadRow(node));
        });
    }
}

Shared<BackInfo> BackRewardData::GetBackInfo(int actId) { return mBackRewardData.Get(actId); }

Shared<BackInfo> BackRewardData::GetBackBaseAreaInfo() {
    // Recognises the row by its positive experience, the same condition under which spend survives
    // loading. If several rows have it, the first is taken.
    return FirstRow(mBackRewardData, [](const BackInfo& row) { return row.exp > 0; });
}

Shared<BackLevelInfo> BackRewardData::GetBackLevelInfo(int actId, int level) {
    // Both ends belong to the band: with 10-19 and 20-29, level 19 falls in the first and level 20
    // in the second. Where bands overlap the earlier one wins, and a level outside all of them
    // finds nothing.
    return FirstRow(FieldOf(GetBackInfo(actId), &BackInfo::levelInfo),
                    [=](const BackLevelInfo& band) { return band.minLevel <= level && level <= band.maxLevel; });
}

void LevelAwardData::Declare(Table& table) const {
    table.File<LevelAward>("level_award")
        .Column(&LevelAward::level, "Level")
        .Column(&LevelAward::award, "Award")
        .Into(mLevelAwardDic, &LevelAward::level, OnRepeat::Reject)
        .MarksAfter(mInited);
}

Shared<LevelAward> LevelAwardData::GetLevelAwardInfo(int level) {
    // Must come before the lookup, since the map is empty until the load.
    LoadOnQuery<LevelAwardData>(mInited);
    return mLevelAwardDic.Get(level);
}

void RewardData::Declare(Table& table) const {
    // The items come from the column DefaultItemList, and ViewItemList is kept apart in ViewItems.
    // A repeated ID replaces the earlier row, whereas level_award and extern_reward_times reject a
    // repeat.
    table.File<RewardItem>("reward")
        .Column(&RewardItem::ID, "ID")
        .Column(&RewardItem::Copper, "Copper")
        .Column(&RewardItem::Silver, "Silver")
        .Column(&RewardItem::BindGold, "BindGold")
        .Column(&RewardItem::Gold, "Gold")
        .Column(&RewardItem::Exp, "Exp")
        .Column(&RewardItem::PartnerExp, "PartnerExp")
        .Column(&RewardItem::Items, "DefaultItemList")
        .Column(&RewardItem::ViewItems, "ViewItemList")
        .Into(mConfigDic, &RewardItem::ID, OnRepeat::Replace);
}

// The id has 64 bits, unlike the int that GetAwardItem takes. The two look in different tables, so
// their ids are not interchangeable.
Shared<RewardItem> RewardData::GetItem(int64_t id) { return mConfigDic.Get(id); }

void ExternRewardTimesData::Declare(Table& table) const {
    table.File<RewardTimesInfo>("extern_reward_times")
        .Column(&RewardTimesInfo::ID, "ID")
        .Column(&RewardTimesInfo::ActType, "ActType")
        .Column(&RewardTimesInfo::Times, "Times")
        .Column(&RewardTimesInfo::RewardID, "RewardID")
        .Into(mRewardTimesDic, &RewardTimesInfo::ID, OnRepeat::Reject)
        .MarksAfter(mInited);
}

Shared<RewardTimesInfo> ExternRewardTimesData::GetInfoByID(int id) {
    // The flag belongs to this class alone, so the query loads this table independently of
    // LevelAwardData.
    LoadOnQuery<ExternRewardTimesData>(mInited);
    return mRewardTimesDic.Get(id);
}

}  // namespace kage
