/*
 * Reads the time slots, the rewards and the activities, and answers queries on them. One activity
 * row can land in several containers: mDailyDic and mAttrDic take the rows that IsDaily accepts,
 * and mTimeTableItmeList takes those with a time table, daily or not. Which container a query
 * searches therefore decides which activities it can find. None of the queries here starts a load,
 * so the tables have to be loaded beforehand.
 */
#include "config/activity/ninja_delega_data.h"

#include "config/core/table.h"
#include "config/world/un_lock_data.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<NinjaDelegaData> kStaged;

Parser<List<int>> Numbers() { return ListOf<int>(',', Empty::OnePiece); }

// "1,3|2,4;7|1": days of the week, and the time slots on each of them.
Map<int, List<int>> ParseTimeTable(std::string_view text) {
    Map<int, List<int>> slotsByDay;
    for (const std::string_view entry : Pieces(text, ';')) {
        const Pieces halves(entry, '|');
        // An entry needs exactly one '|'. Others, such as "5" or "1|2|3", are skipped without
        // affecting their neighbours.
        if (halves.Count() != 2) continue;
        // Every day on the left gets all the slots on the right: "1,3|2,4" gives days 1 and 3 the
        // slots 2 and 4 each. Slots are appended, so "1|2;1|3" gives day 1 both 2 and 3.
        for (const int day : Numbers()(halves[0])) slotsByDay[day].AddRange(Numbers()(halves[1]));
    }
    return slotsByDay;
}

// The field's default is 0, so a row counts as daily unless the table says otherwise.
bool IsDaily(const NinjaDelegaItem& row) { return row.IsNotShowDaily == 0; }

// Flattens the groups into a new list, one type after the other. The list is built at every call,
// so a caller that loops should fetch it once.
RowList<NinjaDelegaItem> DailyItems() {
    RowList<NinjaDelegaItem> items;
    for (const auto& [type, group] : NinjaDelegaData::mDailyDic) items.AddRange(group->Values());
    return items;
}

}  // namespace

// Parses GameScene at every call, and so does IsInActivitySceneID. Keep the result when testing
// many scenes.
List<int> NinjaDelegaItem::ActivitySceneList() const { return Numbers()(GameScene); }

void NinjaDelegaData::Declare(Table& table) const {
    table.File<TimeTableItem>("time_table_base")
        .Column(&TimeTableItem::Type, "Type")
        .Column(&TimeTableItem::TimeStr, "Time")
        .Into(mTimeTableList);
    // The key is the activity value and not the ID. Of two rows with the same value, the first
    // stays.
    table.File<NinjaDelegaAwardItem>("ninja_delega_award")
        .Column(&NinjaDelegaAwardItem::ID, "ID")
        .Column(&NinjaDelegaAwardItem::ActivityValue, "ActivityValue")
        .Column(&NinjaDelegaAwardItem::ItemList, "ItemList")
        .Into(mAwardItemDic, &NinjaDelegaAwardItem::ActivityValue, OnRepeat::KeepFirst);

    using Row = NinjaDelegaItem;
    // The column Team fills two fields, Team and NeedTeam, and PanelId goes into PanelName. Each
    // Where narrows the container named just before it. The filter of the timed list looks at the
    // raw text of TimeType, so a row whose text yields no valid entry is still listed, but no day
    // and slot will match it.
    table.File<Row>("ninja_delega")
        .Column(&Row::ID, "ID")
        .Hook([](Row& row, const BinXmlNode& node) {
            // A positive ActID takes the place of the ID. A row with ID 12 and ActID 40 is filed
            // and found under 40, so this must stay behind the ID column, which would otherwise
            // overwrite it.
            if (const int actId = node.GetIntValue("ActID"); actId > 0) row.ID = actId;
        })
        .Column(&Row::ActivityName, "ActivityName")
        .Column(&Row::FunctionSwitch, "FunctionSwitch")
        .Column(&Row::ActivityType, "ActivityType")
        .Column(&Row::ActivityTip, "ActivityTip", Numbers())
        .Column(&Row::ActivityDesc, "ActivityDesc")
        .Column(&Row::LimitLevel, "LimitLevel")
        .Column(&Row::ActivityIcon, "ActivityIcon")
        .Column(&Row::ActivityTimeIcon, "ActivityTimeIcon")
        .Column(&Row::Index, "Index")
        .Column(&Row::OnceActivityValue, "OnceActivityValue")
        .Column(&Row::Team, "Team")
        .Column(&Row::TimeDesc, "TimeDesc")
        .Column(&Row::IsNotShowDaily, "IsNotShowDaily")
        .Column(&Row::TimeType, "TimeType", Parse(ParseTimeTable))
        .Column(&Row::Info, "Info")
        .Column(&Row::DoWay, "DoWay")
        .Column(&Row::MaxActivityValue, "MaxActivityValue")
        .Column(&Row::AwardList, "Award", ListOf<int64_t>(','))
        .Column(&Row::GoType, "GoType")
        .Column(&Row::PanelName, "PanelId")
        .Column(&Row::NpcId, "NpcId")
        .Column(&Row::SceneID, "SceneId")
        .Column(&Row::Pos, "Pos", Vector3Of())
        .Column(&Row::ButtonName, "ButtonName", "UINinjaDelega_12")
        .Column(&Row::CustomType, "CustomType")
        .Column(&Row::Recommend, "Recommend")
        .Column(&Row::Mark, "Mark")
        .Column(&Row::RequireNum, "RequireNum")
        .Column(&Row::OtherNum, "OtherNum")
        .Column(&Row::GotoImgName, "GotoImgName")
        .Column(&Row::ItemIds, "ItemIds", ListOf<std::string>(',', Empty::OnePiece))
        .Column(&Row::RecommendFriend, "RecommendFriend")
        .Column(&Row::ComplateCountChange, "ComplateCountChange")
        .Column(&Row::NeedTeam, "Team")
        .Column(&Row::NeedGuild, "Guild")
        .Column(&Row::ExtraRewardTime, "ExtraRewardTime")
        .Column(&Row::ExtraReward, "ExtraReward")
        .Column(&Row::HideWhenClose, "HideWhenClose")
        .Column(&Row::ActType, "ActType")
        .Column(&Row::FilterIcon, "FilterIcon")
        .Column(&Row::RequireNumProp, "RequireNumProp")
        .Column(&Row::GameScene, "GameScene")
        .Column(&Row::MainType, "MainType")
        .Column(&Row::NoticeType, "NoticeType")
        .Column(&Row::ActTips, "ActTips")
        .IntoNested(mDailyDic, &Row::ActivityType, &Row::ID, OnRepeat::Replace)
        .Where(IsDaily)
        .KeptOnLoad()
        .Into(mTimeTableItmeList)
        .Where([](const Row&, const BinXmlNode& node) { return !node.GetStringValue("TimeType").empty(); })
        .Into(mAttrDic, &Row::ID, OnRepeat::Replace)
        .Where(IsDaily)
        .KeptOnLoad();
}

Shared<RowMap<int, NinjaDelegaItem>> NinjaDelegaData::GetOneTypeDailyItem(int activityType) const {
    return mDailyDic.Get(activityType);
}

Shared<NinjaDelegaItem> NinjaDelegaData::GetDailyItem(int activityType, int id) {
    return FindNested(mDailyDic, activityType, id);
}

Shared<NinjaDelegaItem> NinjaDelegaData::GetDailyItem(int id) { return mAttrDic.Get(id); }

Shared<NinjaDelegaItem> NinjaDelegaData::GetDailyItemByID(int id) {
    // Searches the groups type by type instead of using mAttrDic, in which a later row with the
    // same id replaces the earlier one.
    return FirstWith(DailyItems(), &NinjaDelegaItem::ID, id);
}

RowList<NinjaDelegaItem> NinjaDelegaData::GetNinJaNpcs() {
    return RowsWhere(DailyItems(), [](const NinjaDelegaItem& row) { return row.NpcId > 0; });
}

Shared<NinjaDelegaItem> NinjaDelegaData::GetTimeTableItemByID(int id) {
    // Searches the timed list, so it also finds activities that IsDaily keeps out of the other
    // lookups.
    return FirstWith(mTimeTableItmeList, &NinjaDelegaItem::ID, id);
}

Shared<NinjaDelegaItem> NinjaDelegaData::GetDailyItemByWeekAndTime(int weekDay, int slot) {
    return FirstRow(mTimeTableItmeList, [=](const NinjaDelegaItem& row) {
        // The slot is tested first, so the switch is looked up only for activities that match the
        // day and slot. One that is switched off is passed over, and the next match in the list
        // gets its turn.
        return row.TimeType.Get(weekDay).Contains(slot) &&
               UnLockData::GetFuncSwitchByID(static_cast<uint16_t>(row.FunctionSwitch));
    });
}

std::string NinjaDelegaData::GetTimeStrByType(int slot) {
    // A slot's number is the Type of its row, not its position in the list.
    return FieldOf(FirstWith(mTimeTableList, &TimeTableItem::Type, slot), &TimeTableItem::TimeStr);
}

Shared<NinjaDelegaAwardItem> NinjaDelegaData::GetAwardItemByValue(int activityValue) {
    // Matches the exact value: with rewards at 50 and 100, a value of 70 finds neither.
    return mAwardItemDic.Get(activityValue);
}

}  // namespace kage
