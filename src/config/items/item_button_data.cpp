/*
 * Reads the tables behind an item's buttons and the gold drops, and looks rows up in them. An
 * item's script leads to an ItemSort, whose buttonList gives the ids to pass on to GetItemButton.
 * The button tables have to be loaded before they are asked, while the gold table makes sure of
 * that itself at each query.
 */
#include "config/items/item_button_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<ItemButtonData> kStagedButtons;
const StagedTable<GoldDropPackData> kStagedGoldDrops;

void ItemButtonData::Declare(Table& table) const {
    // Only the exact text "1" counts as true; "01", "2" and an empty cell are false.
    const auto isOne = Parse([](std::string_view text) { return text == "1"; });
    table.File<ItemSort>("itemsort")
        .Column(&ItemSort::script, "Script")
        .Column(&ItemSort::buttonList, "button", ListOf<int>(',', Empty::OnePiece))
        .Into(mItemSortDic, &ItemSort::script, OnRepeat::Replace);
    table.File<ItemButton>("itembutton")
        .Column(&ItemButton::id, "ID")
        .Column(&ItemButton::uiname, "UIPanel")
        .Column(&ItemButton::param, "Params", ListOf<int>(',', Empty::OnePiece))
        .Column(&ItemButton::desc, "Des1")
        .Column(&ItemButton::level, "OpenLevel")
        .Column(&ItemButton::guild, "Guild", isOne)
        .Column(&ItemButton::auction, "Auction", isOne)
        .Into(mItemButtonDic, &ItemButton::id, OnRepeat::Replace);
}

Shared<ItemSort> ItemButtonData::GetItemSort(std::string_view script) { return mItemSortDic.Get(script); }
Shared<ItemButton> ItemButtonData::GetItemButton(int id) { return mItemButtonDic.Get(id); }

void GoldDropPackData::Declare(Table& table) const {
    // NpcType is the key, and a repeated type is rejected instead of replacing the first row.
    table.File<GoldDropPackItem>("gold_drop_pack")
        .Column(&GoldDropPackItem::NpcType, "NpcType")
        .Column(&GoldDropPackItem::MinNum, "MinNum")
        .Column(&GoldDropPackItem::MaxNum, "MaxNum")
        .Into(mDataDic, &GoldDropPackItem::NpcType, OnRepeat::Reject)
        .MarksAfter(mInited);
}

Shared<GoldDropPackItem> GoldDropPackData::GetDropPackByNpcType(int type) {
    // Has to come before the search, which would otherwise find an empty map.
    LoadOnQuery<GoldDropPackData>(mInited);
    return FirstWith(mDataDic, &GoldDropPackItem::NpcType, type);
}

}  // namespace kage
