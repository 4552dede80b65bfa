/*
 * Reads the goods and gifts of the store from table files, and its limited offers and menu from
 * XML texts handed in at run time. Files are bound in Declare, while each text gets a TableFile of
 * its own that reads the parsed document at once. Goods and limited offers share the StoreMoney
 * type but live in separate maps, so an id from one need not exist in the other. The menu is a
 * tree of main types, subtypes and sort types, which AddSubFrame builds and GetSubList and
 * GetRdList read.
 */
#include "config/items/store_money_data.h"

#include "config/core/table.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<StoreMoneyData> kStaged;

// Merges one SubFrame into the menu of its main type. Frames with the same SubType share one
// SubMenu, which keeps the first description, while each PayType carries the description of its
// own frame.
void AddSubFrame(StoreMenuRoot& root, const BinXmlNode& subFrame) {
    const int subType = subFrame.GetIntValue("SubType");
    const std::string description = subFrame.GetStringValue("SubTypeDesc");
    // The reference is to the map's own slot, which is null for a new subtype, so the assignment
    // below fills the map in place.
    Shared<SubMenu>& menu = root.PaySubTypeList[subType];
    if (!menu) menu = MakeShared<SubMenu>(SubMenu{subType, description, {}});

    for (const BinXmlNode& sortFrame : subFrame.Select("SortFrame")) {
        const int sortType = sortFrame.GetIntValue("SortType");
        // Skipped before the slot below is touched, so that no empty group is left behind.
        // GetRdList dereferences each group without a test and relies on this function to fill it.
        if (sortType < 0) continue;
        Shared<RowList<PayType>>& entries = menu->PayRdTypeList[sortType];
        if (!entries) entries = MakeShared<RowList<PayType>>();
        entries->Add(MakeShared<PayType>(PayType{root.ID, root.Type, root.TypeDes, subType, description, sortType,
                                                 sortFrame.GetStringValue("SortTypeDesc")}));
    }
}

}  // namespace

void StoreMoneyData::Declare(Table& table) const {
    // Fields without a column here, such as GiftName, MainType and the dates, keep their defaults
    // in goods from the file. Only the limited offers fill those.
    table.File<StoreMoney>("charge_shop")
        .At("Object/Property")
        .Column(&StoreMoney::ID, "ID", As<int>())
        .Column(&StoreMoney::sub_type, "sub_type")
        .Column(&StoreMoney::capital_bigpic, "Picture")
        .Column(&StoreMoney::ProductID, "ProductID")
        .Column(&StoreMoney::money_num, "Price")
        .Column(&StoreMoney::LimitNum, "LimitCount")
        .Column(&StoreMoney::ItemList1, "ItemList1")
        .Column(&StoreMoney::ItemList2, "ItemList2")
        .Column(&StoreMoney::ItemList3, "ItemList3")
        .Column(&StoreMoney::receive_award_id, "ReceiveAwardId")
        .Into(mStoreMoneyDic, &StoreMoney::ID, OnRepeat::Replace);
    table.File<StoreGift>("store_gift")
        .Column(&StoreGift::ID, "ID")
        .Column(&StoreGift::need_num, "need_num")
        .Column(&StoreGift::need_type, "need_type")
        .Column(&StoreGift::rewardId, "items")
        .Into(mStoreGiftDic, &StoreGift::ID, OnRepeat::Replace);
}

void StoreMoneyData::Clear() {
    IConfigData::Clear();
    // These hold what came from documents and are not named in Declare, so they are emptied one by
    // one. A new container filled from a document needs its own line here.
    mSeverStoreMoneyDic.Clear();
    mAllPayTypeDic.Clear();
    mPayAwardDic.Clear();
    ClearTablePlayData();
}

Shared<StoreMoney> StoreMoneyData::GetStoreMoneyItem(int64_t id) { return mStoreMoneyDic.Get(id); }
Shared<StoreGift> StoreMoneyData::GetStoreGiftItem(int64_t id) { return mStoreGiftDic.Get(id); }

RowList<StoreMoney> StoreMoneyData::GetClienXianGouDataList(int subType) {
    return RowsWith(mStoreMoneyDic, &StoreMoney::sub_type, subType);
}

void StoreMoneyData::LoaderStoreTab4Data(std::optional<std::string_view> text) {
    // Emptied before the text is looked at, so that neither an empty text nor a failed parse
    // leaves old offers behind.
    mSeverStoreMoneyDic.Clear();
    // Only a text that is present and empty ends here. An absent optional does not equal "", so it
    // goes on to the parser as an empty text.
    if (text == "") return;
    TableFile<StoreMoney>("limited offers")
        .At("Object/Property")
        .Column(&StoreMoney::ID, "ID")
        .Column(&StoreMoney::GiftName, "GoodsName")
        .Column(&StoreMoney::MainType, "MainType")
        .Column(&StoreMoney::sub_type, "SubType")
        .Column(&StoreMoney::SortType, "SortType")
        .Column(&StoreMoney::capital_bigpic, "Picture")
        .Column(&StoreMoney::Job, "Job")
        .Column(&StoreMoney::Trigger, "Trigger")
        .Column(&StoreMoney::ProductID, "ProductID")
        .Column(&StoreMoney::money_num, "Price")
        .Column(&StoreMoney::capital_type, "CapitalType")
        .Column(&StoreMoney::Discount, "Discount")
        .Column(&StoreMoney::LimitNum, "LimitCount")
        .Column(&StoreMoney::LimitType, "LimitType")
        .Column(&StoreMoney::BeginTime, "BeginTime")
        .Column(&StoreMoney::Deadline, "DeadlineTime")
        .Column(&StoreMoney::ItemList1, "ItemList1")
        .Into(mSeverStoreMoneyDic, &StoreMoney::ID, OnRepeat::Replace)
        .ReadRows(BinXml::ParseXml(text.value_or(""))->docNode);
}

RowList<StoreMoney> StoreMoneyData::GetXianGouDataList(int subType) {
    return RowsWith(mSeverStoreMoneyDic, &StoreMoney::sub_type, subType);
}

void StoreMoneyData::AddStorePayTypeData(std::optional<std::string_view> text) {
    mAllPayTypeDic.Clear();
    // The menu is keyed by MainType, not by ID. Of several MainFrames with one MainType the first
    // stays as the root, and the others only add their SubFrames to it.
    TableFile<StoreMenuRoot>("store menu")
        .At("ShopFrame/MainFrame")
        .Column(&StoreMenuRoot::ID, "ID")
        .Column(&StoreMenuRoot::Type, "MainType")
        .Column(&StoreMenuRoot::TypeDes, "MainTypeDesc")
        .Into(mAllPayTypeDic, &StoreMenuRoot::Type, OnRepeat::KeepFirst)
        .Each([](const Shared<StoreMenuRoot>& frame, const BinXmlNode& node) {
            // The root is looked up in the map because `frame` may be a repeat that KeepFirst left
            // out. At finds it only because Into has stored the first frame by then.
            for (const BinXmlNode& subFrame : node.Select("SubFrame"))
                AddSubFrame(*mAllPayTypeDic.At(frame->Type), subFrame);
        })
        .ReadRows(BinXml::ParseXml(text.value_or(""))->docNode);
}

Shared<RowList<SubMenu>> StoreMoneyData::GetSubList(int mainType) {
    const Shared<StoreMenuRoot> root = mAllPayTypeDic.Get(mainType);
    // The list is new at each call, but its SubMenus are those of the menu itself. An unknown main
    // type gives null, not an empty list.
    return root ? MakeShared<RowList<SubMenu>>(root->PaySubTypeList.Values()) : nullptr;
}

Shared<RowList<PayType>> StoreMoneyData::GetRdList(Shared<SubMenu> subMenu, int subType) {
    // subType selects nothing: it only has to agree with the menu passed in.
    if (!subMenu || subMenu->SubType != subType) return nullptr;
    const auto all = MakeShared<RowList<PayType>>();
    // Joins the groups of all sort types into one list, so callers see the sort type only in each
    // entry.
    for (const auto& [sortType, entries] : subMenu->PayRdTypeList) all->AddRange(*entries);
    return all->IsEmpty() ? nullptr : all;
}

}  // namespace kage
