/*
 * Binds the five files of the prize draw to rows and answers lookups on them. Prizes, odds and
 * tickets go both into a map by ID and into a list, while the strings and the free draws need only
 * a map. Lookups by id use the maps; GetSmokeitemByType and GetRamenCheckNum walk the lists, the
 * latter because its answer depends on the order of the rows.
 */
#include "config/items/smoke_preview_data.h"

#include "base/text.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<SmokePreviewData> kStaged;

Shared<List<int>> SmokeItemData::Tab() {
    // The list is parsed once and then shared: callers get the same object, so a change made by
    // one shows to the others. A later change to TabStr has no effect once mTab is set.
    if (!mTab) Assign(mTab, ListOf<int>(':', Empty::OnePiece)(TabStr));
    return mTab;
}

void SmokePreviewData::Declare(Table& table) const {
    // Tab and DynamicPreView are stored as text here. Tab() and GetSmokeitemByType split them when
    // asked.
    table.File<SmokeItemData>("draw_item")
        .Column(&SmokeItemData::ID, "ID")
        .Column(&SmokeItemData::Name, "Name")
        .Column(&SmokeItemData::TabStr, "Tab")
        .Column(&SmokeItemData::Itemtype, "ItemType")
        .Column(&SmokeItemData::Send, "Send")
        .Column(&SmokeItemData::SendLevel, "SendLevel")
        .Column(&SmokeItemData::ItemNum, "ItemNum")
        .Column(&SmokeItemData::DynamicPreView, "DynamicPreView")
        .Into(mSmokeItemDic, &SmokeItemData::ID, OnRepeat::Replace)
        .Into(mSmokeItemList);
    table.File<draw_prize_probability>("draw_prize_probability_gain")
        .Column(&draw_prize_probability::ID, "ID")
        .Column(&draw_prize_probability::CumulativeNumberOfDrawPrize, "CumulativeNumberOfDrawPrize")
        .Column(&draw_prize_probability::Name, "Name")
        .Into(mdraw_prize_probabilityDic, &draw_prize_probability::ID, OnRepeat::Replace)
        .Into(mdraw_prize_probabilityList);
    // Price is split while the file is read, unlike a prize's Tab, so GetLuck_ticket can hand out
    // the list as it is.
    table.File<Lucky_ticket>("lucky_ticket")
        .Column(&Lucky_ticket::ID, "ID")
        .Column(&Lucky_ticket::Name, "Name")
        .Column(&Lucky_ticket::Price, "Price", ListOf<int>(':', Empty::OnePiece))
        .Into(mlucky_ticketDic, &Lucky_ticket::ID, OnRepeat::Replace)
        .Into(mlucky_ticketList);
    table.File<Draw_prize_string>("draw_prize_string")
        .Column(&Draw_prize_string::ID, "ID")
        .Column(&Draw_prize_string::Describe, "Describe")
        .Column(&Draw_prize_string::Time, "Time")
        .Into(mDraw_prize_stringDic, &Draw_prize_string::ID, OnRepeat::Replace);
    table.File<Draw_prize_free>("draw_prize_free")
        .Column(&Draw_prize_free::ID, "ID")
        .Column(&Draw_prize_free::FreeTime, "FreeTime")
        .Column(&Draw_prize_free::Time, "Time")
        .Into(mDraw_prize_freeDic, &Draw_prize_free::ID, OnRepeat::Replace);
}

RowList<SmokeItemData> SmokePreviewData::GetSmokeitemByType(int type) {
    RowList<SmokeItemData> prizes;
    const Parser<List<int>> types = ListOf<int>(':');
    for (const Shared<SmokeItemData>& prize : mSmokeItemList) {
        // The text is split again at each call. A prize with "1:3:3" is added twice for type 3,
        // once for type 1 and not at all for type 2.
        for (const int shownIn : types(prize->DynamicPreView)) {
            if (shownIn == type) prizes.Add(prize);
        }
    }
    return prizes;
}

int SmokePreviewData::GetRamenCheckNum(int draws) {
    constexpr int kHighest = 50;
    constexpr auto kThreshold = &draw_prize_probability::CumulativeNumberOfDrawPrize;
    // This takes the last matching row, not the largest threshold, so the file must list the
    // thresholds in ascending order. With 10, 30 and 80, 35 draws give 30, 100 draws give 80,
    // capped to 50, and 5 draws match no row and give 0.
    const auto reached =
        LastRow(mdraw_prize_probabilityList, [=](const auto& row) { return row.*kThreshold <= draws; });
    return std::min(FieldOf(reached, kThreshold), kHighest);
}

Shared<SmokeItemData> SmokePreviewData::GetSmokePreviewItem(int64_t id) { return mSmokeItemDic.Get(id); }
Shared<List<int>> SmokePreviewData::GetLuck_ticket(int64_t id) {
    return FieldOf(mlucky_ticketDic.Get(id), &Lucky_ticket::Price);
}
Shared<Draw_prize_string> SmokePreviewData::GetDraw_stringItem(int id) { return mDraw_prize_stringDic.Get(id); }
Shared<Draw_prize_free> SmokePreviewData::GetDraw_prize_freeItem(int id) { return mDraw_prize_freeDic.Get(id); }
// An absent text counts as empty. A character outside the Basic Multilingual Plane, as many emoji
// are, counts as 2.
int SmokePreviewData::GetStringLeng(std::optional<std::string_view> text) { return Utf16Length(text.value_or("")); }

}  // namespace kage
