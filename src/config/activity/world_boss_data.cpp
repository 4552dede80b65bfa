/*
 * Loads the bosses, their nationalities, the mail links and the rewards by rank, and turns a boss
 * type and a rank into a reward id. Declare describes four files for the staged load, while the
 * rewards by exact rank come in only through LoadWorldBossRewardConfigComplete. Both kinds of
 * reward are nested, boss type first and ranks inside it, but one getter needs the exact rank and
 * the other finds the band that the rank falls in.
 */
#include "config/activity/world_boss_data.h"

#include "config/core/table.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<WorldBossData> kStaged;

// Where the rows lie in both reward files. It must match the names in the data letter for letter.
constexpr std::string_view kRewardRows = "world_bosss/Property";

// Describes the inner rows of both reward tables; it fits any type that has the members Rank and
// Reward.
template <class Rank>
TableFile<Rank> Ranks() {
    return TableFile<Rank>("Rank").Column(&Rank::Rank, "rank").Column(&Rank::Reward, "reward");
}

}  // namespace

void WorldBossData::Declare(Table& table) const {
    table.File<WorldBossItem>("world_boss")
        .Column(&WorldBossItem::ID, "ID")
        .Column(&WorldBossItem::BossId, "BossId")
        .Column(&WorldBossItem::BossName, "BossName")
        .Column(&WorldBossItem::BossLevel, "BossLevel")
        .Column(&WorldBossItem::BossType, "BossType")
        .Column(&WorldBossItem::BossIcon, "BossIcon")
        .Column(&WorldBossItem::Nationality, "Nationality")
        .Column(&WorldBossItem::BirthDecs, "BirthDecs")
        .Column(&WorldBossItem::CVName, "CVName")
        .Column(&WorldBossItem::BossInfo, "BossInfo")
        .Column(&WorldBossItem::Condition, "Condition")
        .Column(&WorldBossItem::TitleName, "TitleName")
        .Column(&WorldBossItem::Model, "Model")
        .Column(&WorldBossItem::Location, "Location", Vector3Of())
        .Column(&WorldBossItem::LocationScene, "LocationScene")
        .Column(&WorldBossItem::AwardID, "AwardID")
        .Into(mWorldBossDic, &WorldBossItem::ID, OnRepeat::Replace);
    table.File<WorldBossNationalityItem>("world_boss_nationality")
        .FollowsFirst()
        .Column(&WorldBossNationalityItem::ID, "ID")
        .Column(&WorldBossNationalityItem::NationalityName, "NationalityName")
        .Into(mWorldBossNationalityDic, &WorldBossNationalityItem::ID, OnRepeat::Replace);
    table.File<MailConfItem>("mail_config")
        .Column(&MailConfItem::ID, "ID")
        .Column(&MailConfItem::LinkDecs, "LinkDecs")
        .Column(&MailConfItem::Link, "Link")
        .Into(mMailConfItemDic, &MailConfItem::ID, OnRepeat::Replace);

    using Personal = WorldBossPersonalRewardItem;
    // The hook stands after Children because it goes through the list that Children fills. The
    // list keeps the sequence that the search for a band needs, and the map adds access by exact
    // rank.
    table.File<Personal>("world_boss_personal_reward")
        .At(kRewardRows)
        .Column(&Personal::BossType, "type")
        .Children(&Personal::mBossRankRewardItemList, Ranks<BossRankPersonalRewardItem>())
        .Hook([](Personal& row) {
            for (const auto& band : row.mBossRankRewardItemList) row.mBossRankRewardItemDic.Set(band->Rank, band);
        })
        .Into(mWorldBossPersonalRewardItemDic, &Personal::BossType, OnRepeat::Replace);
}

void WorldBossData::Clear() {
    IConfigData::Clear();
    // This map belongs to no file in Declare, so it is emptied here by name; otherwise rewards
    // handed in earlier could outlive a Clear.
    mWorldBossRewardItemDic.Clear();
}

void WorldBossData::LoadWorldBossRewardConfigComplete(const Any& asset, const Any&) {
    using Row = WorldBossRewardItem;
    TableFile<Row>("world boss rewards")
        .At(kRewardRows)
        .Column(&Row::BossType, "type")
        .Children(&Row::mBossRankRewardItemDic, &BossRankRewardItem::Rank, Ranks<BossRankRewardItem>())
        .Into(mWorldBossRewardItemDic, &Row::BossType, OnRepeat::Replace)
        .Read(asset);
}

RowList<WorldBossItem> WorldBossData::GetWorldBossItemList() { return mWorldBossDic.Values(); }
Shared<WorldBossItem> WorldBossData::GetWorldBossItem(int id) { return mWorldBossDic.Get(id); }
Shared<MailConfItem> WorldBossData::ByIdGetMailConfItem(std::string_view id) { return mMailConfItemDic.Get(id); }

RowList<WorldBossNationalityItem> WorldBossData::GetWorldBossNationalityList() {
    return mWorldBossNationalityDic.Values();
}

Shared<WorldBossNationalityItem> WorldBossData::GetWorldBossNationalityItem(int id) {
    return mWorldBossNationalityDic.Get(id);
}

int WorldBossData::GetWorldBossRewardId(int bossType, int rank) {
    const Shared<WorldBossRewardItem> rewards = mWorldBossRewardItemDic.Get(bossType);
    // Gives 0 for an unknown boss type, for a rank without a row of its own, and for everything
    // until an asset has been handed in.
    return rewards ? FieldOf(rewards->mBossRankRewardItemDic.Get(rank), &BossRankRewardItem::Reward) : 0;
}

int WorldBossData::GetWorldBossPersonalRewardId(int bossType, int rank) {
    // An unknown boss type leaves this empty, and the next line turns that into 0.
    const auto bands =
        FieldOf(mWorldBossPersonalRewardItemDic.Get(bossType), &WorldBossPersonalRewardItem::mBossRankRewardItemList);
    // The last row only closes the band before it, so its rank and those beyond earn nothing. Past
    // this test at least one row has a higher rank, so the search below finds one.
    if (bands.IsEmpty() || rank >= bands.Last()->Rank) return 0;
    // Needs the rows in ascending order of rank. With rows at 1, 4 and 11, rank 5 first meets a
    // higher rank at index 2, so the row at index 1, which opens at 4, gives the reward.
    const int next = bands.FindIndex([rank](const auto& band) { return band->Rank > rank; });
    return FieldOf(bands.Get(next - 1), &BossRankPersonalRewardItem::Reward);
}

}  // namespace kage
