// The store that takes real money. Its goods and gifts come from table files; its limited offers, its menu and its
// activities come from the server, as XML documents that the scripts hand over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"
#include "config/items/pay_records.h"

namespace kage {

struct StoreMoney {
    int64_t ID = 0;
    std::string GiftName;
    int MainType = 0;
    int sub_type = 0;
    int SortType = 0;
    std::string capital_bigpic;
    int Job = 0;
    int Trigger = 0;
    std::string ProductID;
    // The price.
    std::string money_num;
    int capital_type = 0;
    std::string Discount;
    int LimitNum = 0;
    int LimitType = 0;
    int64_t BeginTime = 0;
    int64_t Deadline = 0;
    std::string ItemList1;
    std::string ItemList2;
    std::string ItemList3;
    int64_t receive_award_id = 0;
};

struct StoreGift {
    int64_t ID = 0;
    int need_num = 0;
    int need_type = 0;
    int rewardId = 0;
};

struct SubMenu {
    int SubType = 0;
    std::string SubTypeDes;
    RowGroups<int, PayType> PayRdTypeList;
};

struct StoreMenuRoot {
    int64_t ID = 0;
    int Type = 0;
    std::string TypeDes;
    RowMap<int, SubMenu> PaySubTypeList;
};

// A price of the round table's draws: Type 0 in money topped up, Type 1 in a currency spent.
struct DrawCountItem {
    int Index = 0;
    int16_t Type = 0;
    int16_t CapitalType = 0;
    std::string CapitalTypeDesc;
    int Value = 0;
    int Count = 0;
};

struct IconItemInfo {
    int64_t itemID = 0;
    int count = 0;
    int band = 0;
};

struct RoundTabldAwardItem {
    int Index = 0;
    int Count = 0;
    RowList<IconItemInfo> items;
};

// The draw activity. Its state, dates and timer type are like those of a PayAwardRoot.
struct RoundTableData {
    int16_t State = 0;
    int64_t StartDate = 0;
    int64_t EndDate = 0;
    int16_t OpenLevel = 0;
    int16_t UpdateInterval = 0;
    int CircleUpdate = 0;
    std::string TimerType;
    Shared<RowMap<int16_t, DrawCountItem>> drawCounts;
    // By ascending Count.
    Shared<RowList<RoundTabldAwardItem>> awardItems;
};

class StoreMoneyData : public IConfigData {
public:
    // Drops what the documents gave as well, but not the version.
    void Clear() override;

    static RowMap<int64_t, StoreMoney>& GetStoreMoneyDic() { return mStoreMoneyDic; }
    static Shared<StoreMoney> GetStoreMoneyItem(int64_t id);
    static RowList<StoreMoney> GetClienXianGouDataList(int subType);
    static RowMap<int64_t, StoreGift>& GetStoreGiftDic() { return mStoreGiftDic; }
    static Shared<StoreGift> GetStoreGiftItem(int64_t id);

    static std::string GetStoreVersion() { return mStoreVersion; }
    static void SetStoreVersion(std::string_view version) { mStoreVersion = version; }

    // ---- Each document replaces the last of its kind. A malformed one leaves nothing, and throws FormatError.

    // The limited offers, of which an empty text has none.
    static void LoaderStoreTab4Data(std::optional<std::string_view> text);
    static RowList<StoreMoney> GetXianGouDataList(int subType);

    static void AddStorePayTypeData(std::optional<std::string_view> text);
    static Shared<RowList<SubMenu>> GetSubList(int mainType);
    // Nothing unless the menu is of that subtype and has entries.
    static Shared<RowList<PayType>> GetRdList(Shared<SubMenu> subMenu, int subType);

    // The times are seconds since 1970 UTC.
    static void ParsePayAwardStrXML(std::optional<std::string_view> text, int64_t serverOpenTime,
                                    int64_t roleCreateTime);
    // "0#words" gives the words, any other "flag#id" the interface text of that id, and a text without "#" nothing.
    static std::optional<std::string> GetUITextByFlag(std::string_view text);
    static RowMap<int64_t, PayAwardRoot>& GetPayAwardDataDic() { return mPayAwardDic; }
    // The first activity of the type, live or not.
    static Shared<PayAwardRoot> GetPicturePuzzle(int activityType);

    // ---- These see only the live activities: on, within their dates, and open to the local player, if there is one.

    static RowList<PayAwardRoot> GetPayAwardMainBtnDataList();
    static bool PayAwardIsCanOpen();
    static bool ActiveIsCanOpen(int activityType);
    static Shared<PayAwardRoot> GetPayAwardIteByType(int activityType);
    static Shared<PayAwardRoot> GetPayAwardRoot(int64_t id);
    static Shared<PayAwardItem> GetPayAwardItem(int64_t id, int index);
    static Shared<PayAwardItem> GetPayAwardItemByActTypeAndLogicType(int activityType, int logicType);

    // ---- The round table. What its document does not say is false, 0 or empty.

    // An empty text changes nothing, and a malformed one leaves an activity that is off.
    static void ParseRoundTableXML(std::optional<std::string_view> text, int64_t serverOpenTime,
                                   int64_t roleCreateTime);
    static void ClearTablePlayData() { mRoundTableData = nullptr; }
    static bool TablePlayIsCanOpen();
    static bool HasChargeValue();
    static bool HasConsume();
    static int GetChargeCountForFree();
    static int GetTablePlayOneCost();
    static std::string GetTablePlayCostCapital();
    static int16_t GetTablePlayCostType();
    // By Count, despite its name.
    static int CompareIndex(const RoundTabldAwardItem& a, const RoundTabldAwardItem& b);

    static inline RowMap<int64_t, StoreMoney> mStoreMoneyDic;
    static inline RowMap<int64_t, StoreMoney> mSeverStoreMoneyDic;
    static inline RowMap<int64_t, StoreGift> mStoreGiftDic;
    static inline RowMap<int64_t, StoreMenuRoot> mAllPayTypeDic;
    static inline std::string mStoreVersion = "-1";
    static inline RowMap<int64_t, PayAwardRoot> mPayAwardDic;
    static inline Shared<RoundTableData> mRoundTableData;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
