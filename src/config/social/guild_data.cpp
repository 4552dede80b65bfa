/*
 * Loads the guild tables into the static maps of GuildData and serves lookups on them. Declare
 * describes each file: most rows go straight into a map, while trainings and buildings are grouped
 * by type and then by level, and wages and gathering spots own lists of child rows. The callbacks
 * that take one asset read a single file by its name, which has to match the name given in
 * Declare. All state is static, so the maps are shared by every GuildData object.
 */
#include "config/social/guild_data.h"

#include "base/numbers.h"
#include "common/log_manager.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

namespace {

const StagedTable<GuildData> kStaged;

// Finds the group of a type, making it at first sight. Rows of types 2, 2 and 3 therefore end in
// two groups, whatever order they come in. The reference is to the group held by the map, so
// additions through it are kept.
template <class Group>
Group& GroupOf(RowMap<int, Group>& groups, int type) {
    // TryAdd leaves an existing group as it is, and the rows gathered so far survive. The new
    // group is constructed on each call, even when it is then dropped, so the constructor of a
    // group must stay cheap and free of side effects.
    groups.TryAdd(type, MakeShared<Group>(type));
    return *groups[type];
}

// At least 0.
template <class Key, class Row>
Key LargestKey(const RowMap<Key, Row>& rows) {
    // An empty map gives 0, which callers see as level 0 or as an id to look up. The whole map is
    // scanned, so the result does not depend on its order.
    Key largest = 0;
    for (const auto& [key, row] : rows) largest = std::max(largest, key);
    return largest;
}

// Places one training under its type and then under its level. It is the only step that stores the
// rows of guild_training, because that file has no Into.
void StoreTraining(const Shared<GuildTrainData>& training) {
    GuildTrainsData& group = GroupOf(GuildData::mTrainsList, training->Type);
    group.TrainList.Set(training->Level, training);
    // The outer key and the value added are both the needed role level; the training's own Level
    // is the key of TrainList only.
    group.levelDic[training->NeedRoleLv].Add(training->NeedRoleLv);
}

// Reads the columns that only some kinds of building have. The class of the row decides, not its
// Type, so CeateData must have made the object before this hook runs. A plain GuildBuildBaseData
// passes every cast untouched and gets the common columns alone.
void ReadColumnsOfType(GuildBuildBaseData& building, const BinXmlNode& node) {
    if (auto* row = dynamic_cast<GuildBuildType0Data*>(&building)) row->Maintenance = node.GetIntValue("maintenance");
    if (auto* row = dynamic_cast<GuildBuildType1Data*>(&building)) {
        row->MaxMember = node.GetIntValue("MaxMember");
        row->DeputyLeader = node.GetIntValue("DeputyLeader");
        row->Elder = node.GetIntValue("Elder");
        row->EliteMember = node.GetIntValue("EliteMember");
    }
    if (auto* row = dynamic_cast<GuildBuildType2Data*>(&building)) row->Discount = node.GetIntValue("Discount");
    if (auto* row = dynamic_cast<GuildBuildType3Data*>(&building)) row->MaxMoney = node.GetIntValue("MaxMoney");
}

void ReadReward(GuildDonateData& donation, const BinXmlNode& node) {
    // The text is "type,number": "1,500" gives type 1 and number 500. More pieces than two are
    // accepted, but "1" alone rejects the row.
    if (!ReadTuple(donation, node.GetStringValue("RewardCapital"), ',', Arity::AtLeast,
                   &GuildDonateData::RewardCapitalType, &GuildDonateData::RewardCapitalNum)) {
        RejectRow("RewardCapital lacks its number");
    }
}

// Refuses a parent row without children. Both hooks that call it are declared after Children, so
// the count is taken once the items have been read.
void RequireItems(int count) {
    if (count == 0) RejectRow("it has no items");
}

}  // namespace

void GuildData::Declare(Table& table) const {
    // This reader has no target map. It fills objects that the guild_build step below creates,
    // since their class differs from row to row.
    const auto building = TableFile<GuildBuildBaseData>("guild_build")
                              .Column(&GuildBuildBaseData::ID, "ID", Strict<int64_t>())
                              .Column(&GuildBuildBaseData::Name, "Name")
                              .Column(&GuildBuildBaseData::Desc, "Des")
                              .Column(&GuildBuildBaseData::Type, "Type")
                              .Column(&GuildBuildBaseData::Level, "Level")
                              .Column(&GuildBuildBaseData::IconPath, "Icon")
                              .Column(&GuildBuildBaseData::NeedLevel, "NeedLevel")
                              .Column(&GuildBuildBaseData::NeedType, "NeedType")
                              .Column(&GuildBuildBaseData::NeedMoney, "NeedMoney")
                              .Column(&GuildBuildBaseData::NeedTime, "NeedTime")
                              .Hook(&ReadColumnsOfType);
    // Reads the child nodes of a guild_big_wage row; the name here is that of the node.
    const auto wageItems = TableFile<GuildBigWageItemData>("guild_big_wage_item")
                               .Column(&GuildBigWageItemData::ID, "ID")
                               .Column(&GuildBigWageItemData::NameId, "NameId")
                               .Column(&GuildBigWageItemData::Type, "Type")
                               .Column(&GuildBigWageItemData::StarNum, "StarNum")
                               .Column(&GuildBigWageItemData::HintTextId, "HintTextId")
                               .Column(&GuildBigWageItemData::Money, "Money")
                               .Column(&GuildBigWageItemData::MaxCount, "MaxCount");
    // The child nodes of a guild_gather row. Position and rotation both go through the strict
    // vector parser.
    const auto gatherItems = TableFile<GuildItemData>("guild_item")
                                 .Column(&GuildItemData::ID, "ID")
                                 .Column(&GuildItemData::ItemId, "ItemId")
                                 .Column(&GuildItemData::Pos, "Pos", Parse(&StrictVector3))
                                 .Column(&GuildItemData::Rotate, "Rotate", Parse(&StrictVector3));
    table.File<GuildFlagData>("guild_flag")
        .Column(&GuildFlagData::ID, "ID", Strict<int64_t>())
        .Column(&GuildFlagData::IconPath, "IconPath")
        .Into(mFlagList, &GuildFlagData::ID, OnRepeat::Reject);
    // Keyed by the position's number, which is also what GetGuildPositionData takes.
    // ManageWagesRotate is written as a whole percentage and stored as a fraction, so 15 becomes
    // 0.15. The divisor must stay a float, as a division of integers would turn everything below
    // 100 into 0.
    table.File<GuildPositionData>("guild_position")
        .Column(&GuildPositionData::Position, "Position")
        .Column(&GuildPositionData::Ratify, "Ratify")
        .Column(&GuildPositionData::Fire, "Fire")
        .Column(&GuildPositionData::CanAdjustPosition, "CanAdjustPosition")
        .Column(&GuildPositionData::Promotion, "Promotion")
        .Column(&GuildPositionData::Demotion, "Demotion")
        .Column(&GuildPositionData::Announcement, "Announcement")
        .Column(&GuildPositionData::RedPacke, "RedPacke")
        .Column(&GuildPositionData::Boss, "Boss")
        .Column(&GuildPositionData::Build, "Build")
        .Column(&GuildPositionData::Training, "training")
        .Column(&GuildPositionData::ReName, "ReName")
        .Column(&GuildPositionData::ManageWagesRotate, "ManageWagesRotate",
                As<int>().Then([](int percent) { return percent / 100.0f; }))
        .Column(&GuildPositionData::Amalgamate, "Amalgamate")
        .Into(mPositionList, &GuildPositionData::Position, OnRepeat::Reject);
    table.File<GuildMainData>("guild_main")
        .Column(&GuildMainData::ID, "ID", Strict<int64_t>())
        .Column(&GuildMainData::Name, "Name")
        .Column(&GuildMainData::Count, "Count", Strict<int>())
        .Column(&GuildMainData::BtnLabel, "BtnLabel")
        .Column(&GuildMainData::Script, "Script")
        .Column(&GuildMainData::IconPath, "IconPath")
        .Column(&GuildMainData::Time, "Time")
        .Into(mMainItemList, &GuildMainData::ID, OnRepeat::Reject);
    // TaskGroup lists the ids of the tasks in this row, so "12,13" gives two.
    // GetGuildTaskDataByTaskId searches the rows by such an id, while the map's key is the row's
    // own.
    table.File<GuildTaskData>("guild_task")
        .Column(&GuildTaskData::ID, "id", Strict<int64_t>())
        .Column(&GuildTaskData::Star, "taskstar")
        .Column(&GuildTaskData::Name, "name")
        .Column(&GuildTaskData::TaskIds, "TaskGroup", ListOf<int64_t>(',', Strict<int64_t>(), Empty::OnePiece))
        .Column(&GuildTaskData::Bonus, "bonus")
        .Column(&GuildTaskData::GuildMoney, "guildmoney")
        .Into(mTaskItemList, &GuildTaskData::ID, OnRepeat::Reject);
    table.File<GuildTaskBaseData>("guild_task_base")
        .Column(&GuildTaskBaseData::ID, "id", Strict<int64_t>())
        .Column(&GuildTaskBaseData::Step, "step")
        .Column(&GuildTaskBaseData::StepNum, "stepnum")
        .Column(&GuildTaskBaseData::ExtraDrop, "extradrop")
        .Column(&GuildTaskBaseData::BoxPath, "boxpath")
        .Into(mTaskBaseItemList, &GuildTaskBaseData::ID, OnRepeat::Reject);
    // The rows go through StoreTraining instead of Into, so the map to be emptied has to be named
    // by Empties. Without it the groups of an earlier load would stay and mix with the new ones.
    table.File<GuildTrainData>("guild_training")
        .Column(&GuildTrainData::ID, "ID", Strict<int64_t>())
        .Column(&GuildTrainData::Name, "Name")
        .Column(&GuildTrainData::Icon, "Icon")
        .Column(&GuildTrainData::Type, "Type")
        .Column(&GuildTrainData::Level, "Level")
        .Column(&GuildTrainData::PropId, "PropertyID")
        .Column(&GuildTrainData::NeedRoleLv, "NeedRoleLv")
        .Column(&GuildTrainData::NeedGuildLv, "NeedGuildLv", 1)
        .Column(&GuildTrainData::CostGuildMoney, "CostGuildMoney")
        .Column(&GuildTrainData::CostExp, "CostExp")
        .Each(&StoreTraining)
        .Empties(mTrainsList);
    // The value is parsed as a float, so a decimal point in the text is no obstacle, and then cut
    // to a whole number: 12.9 is stored as 12.
    table.File<GuildTrainPropData>("guild_training_property")
        .Column(&GuildTrainPropData::ID, "ID", Strict<int64_t>())
        .Column(&GuildTrainPropData::PropName, "PropName")
        .Column(&GuildTrainPropData::PropValue, "PropValue",
                As<float>().Then([](float value) { return Truncate(value); }))
        .Into(mTrainPropsList, &GuildTrainPropData::ID, OnRepeat::Replace);
    table.File<GuildWelfareData>("guild_welfare")
        .Column(&GuildWelfareData::ID, "ID", Strict<int64_t>())
        .Column(&GuildWelfareData::Name, "Name")
        .Column(&GuildWelfareData::Desc, "Des")
        .Column(&GuildWelfareData::Type, "Type")
        .Column(&GuildWelfareData::BtnLabel, "BtnLabel")
        .Column(&GuildWelfareData::IconPath, "IconPath")
        .Column(&GuildWelfareData::Script, "Script")
        .Into(mWelfaresList, &GuildWelfareData::ID, OnRepeat::Reject);
    // No row type is given, because the class to create is known only after the node's Type has
    // been looked at.
    table.File("guild_build")
        .Each([building](const Shared<NoRow>&, const BinXmlNode& node) {
            // The order of these three steps is fixed. The object is made for its type, then
            // filled, and only then stored, since the level used as its key is one of the columns
            // just read.
            const Shared<GuildBuildBaseData> row = GuildBuildBaseData::CeateData(node.GetIntValue("Type"));
            building.ReadInto(row, node);
            GroupOf(mBuildsList, row->Type).BuildList.Set(row->Level, row);
        })
        .Empties(mBuildsList);
    // The key is Level and not ID. GetGuildSetting reads the entry for level 1 only.
    table.File<GuildSettingData>("guild_setting")
        .Column(&GuildSettingData::ID, "ID", Strict<int64_t>())
        .Column(&GuildSettingData::Level, "Level")
        .Column(&GuildSettingData::CostType, "CostType")
        .Column(&GuildSettingData::CostNum, "CostNum")
        .Column(&GuildSettingData::JoinGuildCd, "JoinGuildCd")
        .Column(&GuildSettingData::MissionMaxStep, "MissionMaxStep")
        .Column(&GuildSettingData::RedPackShowTime, "RedPackShowTime")
        .Column(&GuildSettingData::RedPackActiveTime, "RedPackActiveTime")
        .Column(&GuildSettingData::RedPackCountLimit, "RedPackCountLimit")
        .Column(&GuildSettingData::ManageWagesBase, "ManageWagesBase")
        .Column(&GuildSettingData::PartyInviteCost, "PartyInviteCost")
        .Column(&GuildSettingData::PartyInviteExp, "PartyInviteExp")
        .Column(&GuildSettingData::PartyInviteExpMax, "PartyInviteExpMax")
        .Column(&GuildSettingData::PartyInviteCoin, "PartyInviteCoin")
        .Column(&GuildSettingData::PartyInvateCount, "PartyInvateCount")
        .Column(&GuildSettingData::GuildPartyQuestionStartTime, "GuildPartyQuestionStartTime")
        .Column(&GuildSettingData::GuildPartyDrinkTime, "GuildPartyDrinkTime")
        .Column(&GuildSettingData::GuildPartyAllTime, "GuildPartyAllTime")
        .Into(mGuildSettingList, &GuildSettingData::Level, OnRepeat::Replace);
    // KeptOnLoad leaves the rows already in the map, so another load adds to them, and a row with
    // a known ID replaces the old one. The red packets, fast answers, big wages and gathering
    // spots below follow the same rule.
    table.File<GuildActiveRedpackData>("guild_active_redpack")
        .Column(&GuildActiveRedpackData::ID, "ID")
        .Column(&GuildActiveRedpackData::ConfigId, "ConfigId")
        .Column(&GuildActiveRedpackData::Active, "Active")
        .Column(&GuildActiveRedpackData::TimeMin, "TimeMin")
        .Column(&GuildActiveRedpackData::TimeMax, "TimeMax")
        .Into(mGuildActiveRedpackDataList, &GuildActiveRedpackData::ID, OnRepeat::Replace)
        .KeptOnLoad();
    table.File<GuildRedpackData>("guild_redpack")
        .Column(&GuildRedpackData::ID, "ID")
        .Column(&GuildRedpackData::Name, "Name")
        .Column(&GuildRedpackData::Type, "Type")
        .Column(&GuildRedpackData::Money, "Money")
        .Column(&GuildRedpackData::Amount, "Amount")
        .Into(mGuildRedpackDataList, &GuildRedpackData::ID, OnRepeat::Replace)
        .KeptOnLoad();
    table.File<GuildFastAnswerData>("guild_fast_answer")
        .Column(&GuildFastAnswerData::ID, "ID")
        .Column(&GuildFastAnswerData::TextId, "TextId")
        .Into(mGuildFastAnswerDataList, &GuildFastAnswerData::ID, OnRepeat::Replace)
        .KeptOnLoad();
    // The hook drops a wage without items, so a wage loaded into this map has at least one. Items
    // are keyed by their own ID within the wage.
    table.File<GuildBigWageData>("guild_big_wage")
        .Column(&GuildBigWageData::ID, "ID")
        .Column(&GuildBigWageData::NameId, "NameId")
        .Children(&GuildBigWageData::GuildBigWageItemDataList, &GuildBigWageItemData::ID, wageItems)
        .Hook([](GuildBigWageData& wage) { RequireItems(wage.GuildBigWageItemDataList.Count()); })
        .Into(mGuildBigWageDataList, &GuildBigWageData::ID, OnRepeat::Replace)
        .KeptOnLoad();
    // The key is Wages_id, read from the column "Wages_Id", and GetGuildMyWage expects that number
    // rather than the ID. This file also has its own load callback, but unlike the others that do,
    // it is not marked KeptOnLoad.
    table.File<GuildWageData>("guild_wage")
        .Column(&GuildWageData::ID, "ID")
        .Column(&GuildWageData::NameId, "NameId")
        .Column(&GuildWageData::Money, "Money")
        .Column(&GuildWageData::MaxCount, "MaxCount")
        .Column(&GuildWageData::DescId, "DescId")
        .Column(&GuildWageData::Type, "Type")
        .Column(&GuildWageData::Wages_id, "Wages_Id")
        .Column(&GuildWageData::IconPath, "IconPath")
        .Into(mGuildWageDataList, &GuildWageData::Wages_id, OnRepeat::Replace);
    // Built like the big wages: children first, then the check that there are some, so a gathering
    // spot without items is rejected.
    table.File<GuildGatherData>("guild_gather")
        .Column(&GuildGatherData::ID, "ID")
        .Column(&GuildGatherData::NpcId, "NpcId")
        .Children(&GuildGatherData::GuildItemDataList, &GuildItemData::ID, gatherItems)
        .Hook([](GuildGatherData& gather) { RequireItems(gather.GuildItemDataList.Count()); })
        .Into(mGuildGatherDataList, &GuildGatherData::ID, OnRepeat::Replace)
        .KeptOnLoad();
    table.File<GuildWelcomeItemData>("guild_welcome")
        .Column(&GuildWelcomeItemData::ID, "ID", As<int>())
        .Column(&GuildWelcomeItemData::Type, "Type")
        .Column(&GuildWelcomeItemData::Text, "Text")
        .Into(mGuildWelcomeItemDic, &GuildWelcomeItemData::ID, OnRepeat::Reject);
    // ReadReward splits one attribute into two fields, which a plain column cannot do. It can also
    // reject the row, in addition to the rejection of a repeated ID.
    table.File<GuildDonateData>("guild_donate")
        .Column(&GuildDonateData::ID, "ID")
        .Column(&GuildDonateData::NumTime, "NumTime")
        .Column(&GuildDonateData::DonateCapitalType, "DonateCapitalType")
        .Column(&GuildDonateData::DonateCapitalValue, "DonateCapitalValue")
        .Column(&GuildDonateData::GuildCapital, "GuildCapital")
        .Hook(&ReadReward)
        .Into(mGuildDonateDataDic, &GuildDonateData::ID, OnRepeat::Reject);
    // There is no key here: the target is a single object and not a map.
    table.File<GuildChaseItem>("guild_chase")
        .Column(&GuildChaseItem::cost, "cost")
        .Column(&GuildChaseItem::award, "award")
        .Into(mGuildChaseItem)
        .After([] {
            // A file without a row leaves the pointer null, so a default object takes its place
            // and readers find one after each load.
            if (!mGuildChaseItem) mGuildChaseItem = MakeShared<GuildChaseItem>();
        });
}

Shared<GuildFlagData> GuildData::GetFlagData(int64_t id) { return mFlagList.Get(id); }

RowList<GuildFlagData> GuildData::GetFlagList() { return mFlagList.Values(); }

Shared<GuildPositionData> GuildData::GetGuildPositionData(int position) { return mPositionList.Get(position); }

RowList<GuildPositionData> GuildData::GetGuildPositionList() { return mPositionList.Values(); }

RowList<GuildMainData> GuildData::GetMainItemList() { return mMainItemList.Values(); }

Shared<GuildTaskData> GuildData::GetGuildTaskData(int64_t id) { return mTaskItemList.Get(id); }

// Looks for the task group that contains a task, so the id is not the key of the map. The rows are
// searched one by one, and if a task is in two groups the first in the map is returned.
Shared<GuildTaskData> GuildData::GetGuildTaskDataByTaskId(int64_t id) {
    return FirstRow(mTaskItemList, [=](const GuildTaskData& task) { return task.CheckTaskInData(id); });
}

Shared<GuildTaskBaseData> GuildData::GetGuildTaskBaseData(int id) { return mTaskBaseItemList.Get(id); }

Shared<GuildTrainsData> GuildData::GetGuildTrainData(int type) { return mTrainsList.Get(type); }

RowList<GuildTrainsData> GuildData::GetGuildTrainList() { return mTrainsList.Values(); }

Shared<GuildTrainPropData> GuildData::GetGuildTrainPropData(int id) { return mTrainPropsList.Get(id); }

RowList<GuildWelfareData> GuildData::GetWelfareItemList() { return mWelfaresList.Values(); }

Shared<GuildBuildBaseData> GuildData::GetGuildBuildData(int type, int level) {
    // For an unknown type FieldOf yields an empty list, so the lookup by level can follow without
    // a null check and finds nothing.
    return FieldOf(mBuildsList.Get(type), &GuildBuildsData::BuildList).Get(level);
}

// Gives 0 for a type that has no buildings, by the same empty list. It is the largest level
// present, not a count: levels 1, 2 and 5 give 5.
int GuildData::GetGuildBuildMaxLevel(int type) {
    return LargestKey(FieldOf(mBuildsList.Get(type), &GuildBuildsData::BuildList));
}

// A type is listed once a row of it has been stored, since GroupOf creates groups only on demand.
List<int> GuildData::GetGuildBuildTypesData() { return mBuildsList.Keys(); }

// Chooses the class for a building's type. The numbers in the class names do not match the types:
// type 1 makes GuildBuildType0Data, type 2 makes GuildBuildType1Data, types 3, 4 and 5 share
// GuildBuildType2Data, and type 6 makes GuildBuildType3Data. A new kind with columns of its own
// needs a branch here and one in ReadColumnsOfType.
Shared<GuildBuildBaseData> GuildBuildBaseData::CeateData(int type) {
    // The base object is the fallback, so a type outside 1 to 6 still yields a row and never null.
    Shared<GuildBuildBaseData> row = MakeShared<GuildBuildBaseData>();
    if (type == 1) row = MakeShared<GuildBuildType0Data>();
    if (type == 2) row = MakeShared<GuildBuildType1Data>();
    if (type >= 3 && type <= 5) row = MakeShared<GuildBuildType2Data>();
    if (type == 6) row = MakeShared<GuildBuildType3Data>();
    // Set here so that the object knows its type even when no columns are read into it afterwards.
    row->Type = type;
    return row;
}

Shared<GuildSettingData> GuildData::GetGuildSetting() { return mGuildSettingList.Get(1); }

Shared<GuildActiveRedpackData> GuildData::GetGuildRedPackActiveData(int64_t id) {
    return mGuildActiveRedpackDataList.Get(id);
}

Shared<GuildActiveRedpackData> GuildData::GetGuildMaxRedPackData() {
    // The maximum is the row with the largest ID; its times and other values are not compared.
    // With no rows the id asked for is 0.
    return GetGuildRedPackActiveData(LargestKey(mGuildActiveRedpackDataList));
}

RowList<GuildActiveRedpackData> GuildData::GetGuildRedPackDataList() { return mGuildActiveRedpackDataList.Values(); }

Shared<GuildRedpackData> GuildData::GetGuildRedPackData(int64_t id) { return mGuildRedpackDataList.Get(id); }

RowList<GuildFastAnswerData> GuildData::GetGuildFastAnswerList() { return mGuildFastAnswerDataList.Values(); }

// Serves the big wages of guild_big_wage; the rows of guild_wage are reached through
// GetGuildMyWage.
Shared<GuildBigWageData> GuildData::GetGuildWage(int id) { return mGuildBigWageDataList.Get(id); }

RowList<GuildBigWageData> GuildData::GetGuildWageItemList() { return mGuildBigWageDataList.Values(); }

// An unknown id gives nullopt and not an empty list, so callers can tell a missing wage from its
// items.
std::optional<RowList<GuildBigWageItemData>> GuildData::GetGuildWageList(int id) {
    const Shared<GuildBigWageData> wage = GetGuildWage(id);
    // This check must stay ahead of the log line, which already reads the wage.
    if (!wage) return std::nullopt;
    LogManager::Log(" id ", id, " data list ", wage->GuildBigWageItemDataList.Count());
    return wage->GuildBigWageItemDataList.Values();
}

Shared<GuildWageData> GuildData::GetGuildMyWage(int wages_id) { return mGuildWageDataList.Get(wages_id); }

RowList<GuildWageData> GuildData::GetGuildMyWageList() { return mGuildWageDataList.Values(); }

Shared<GuildGatherData> GuildData::GetGatherData(int64_t id) { return mGuildGatherDataList.Get(id); }

Shared<GuildDonateData> GuildData::GetGuildDonateData(int id) { return mGuildDonateDataDic.Get(id); }

// The temporary GuildData carries no data of its own. It is there because ReadFile is called on an
// object, and the rows land in the static maps, which outlive it. The second argument is ignored,
// here and in the callbacks below.
void GuildData::LoadGuildActiveRedpackDataComplete(const Any& asset, const Any&) {
    GuildData().ReadFile("guild_active_redpack", asset);
}

void GuildData::LoadGuildRedpackDataComplete(const Any& asset, const Any&) {
    GuildData().ReadFile("guild_redpack", asset);
}

void GuildData::LoadGuildFastAnswerDataComplete(const Any& asset, const Any&) {
    GuildData().ReadFile("guild_fast_answer", asset);
}

// Each wage arrives with its items in the same asset, so nothing else has to be read for the list
// to be complete.
void GuildData::LoadGuildBigWageDataComplete(const Any& asset, const Any&) {
    GuildData().ReadFile("guild_big_wage", asset);
}

void GuildData::LoadGuildWageDataComplete(const Any& asset, const Any&) { GuildData().ReadFile("guild_wage", asset); }

void GuildData::LoadGuildGatherDataComplete(const Any& asset, const Any&) {
    GuildData().ReadFile("guild_gather", asset);
}

}  // namespace kage
