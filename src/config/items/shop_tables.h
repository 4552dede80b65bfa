// The small tables of buying and selling: shop effects, the rights and rules of VIPs, and the level fund.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct ShopEffect {
    int ID = 0;
    int Count1 = 0;
    int Count2 = 0;
    int Count3 = 0;
    int Count4 = 0;
};

// Loads at its first query.
class ShopEffectData : public IConfigData {
public:
    static void CheckInited();
    static Shared<ShopEffect> GetItem(int id);
    // Grades an amount from 1 to 4 by the row's first three counts; 0 without a row.
    static int GetID(int id, int number);

    static inline RowMap<int, ShopEffect> mShopEffectDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

// A partner on offer for chips.
struct ShopItem {
    std::string id;
    std::string name;
    std::string chip_id;
    int need_count = 0;
    int level = 0;
    int star = 0;
    int stage = 0;
    int maxLevel = 0;
    int maxStar = 0;
    int maxStage = 0;
    int quality = 0;
    int type = 0;
    std::string icon;
    std::string level_pack;
    std::string star_pack;
    std::string stage_pack;
    List<std::string> jiban_id;
    List<std::string> skill_id;
    std::array<int, 5> upstar_chip{};
};

// The partner shop. No file of it ships, so it stays empty.
class ShopData {
public:
    static void Init() {}
    static bool ShopDataLoaded() { return mShopDataLoaded; }
    static Shared<ShopItem> GetPartner(std::string_view id);
    static RowMap<std::string, ShopItem>& GetPartnerDic() { return mShopDic; }

    static inline RowMap<std::string, ShopItem> mShopDic;
    static inline bool mShopDataLoaded = false;
    // Kept for the scripts.
    static inline List<uint16_t> RecoreLastPanel;
};

struct CustKeyValue {
    int key = 0;
    int value = 0;
};

// Something that can be bought again and again.
struct VipRightItem {
    int ID = 0;
    // Each price, with the highest count of purchases that it holds for.
    List<CustKeyValue> exchangeTypeDic;
    std::string Name;
    int CapitalType = 0;
    // The most purchases, by VIP level from 0.
    Shared<List<int>> vipCount;
    int ExchangeValue = 0;
    int SubscriptionCount = 0;
};

class VipRightData : public IConfigData {
public:
    // The price of what has none in the tables.
    static constexpr int kUnknownCost = 10000;

    static int GetCost(int id, int count);
    static int GetBuyMaxCount(int id, int vipLv);
    // -1 for none.
    static int GetSubscriptionCount(int id, int vipLv);
    static int GetBuyCostType(int id);
    // False, with zeroes, for an unknown id.
    static bool GetVipItemInfo(int id, int vipLv, int buyc, int& maxbuyCount, int& costValue, int& costType,
                               int& income);

    static inline RowMap<int, VipRightItem> mItemDic;

private:
    void Declare(Table& table) const override;
};

class VipRuleData : public IConfigData {
public:
    struct RuleItem {
        int ID = 0;
        std::string Name;
        int UnlockItemPackge = 0;
        int UnlockPay = 0;
    };

    static Shared<RuleItem> GetText(int id);

    static inline RowMap<int, RuleItem> mItemDic;

private:
    void Declare(Table& table) const override;
};

struct LevelFundInfo {
    int ID = 0;
    int Level = 0;
    int Money = 0;
    // In the file, from 0.
    int Index = 0;
};

// Loads at its first query.
class LevelFundData : public IConfigData {
public:
    static Shared<LevelFundInfo> GetLevelFundInfo(int id);

    static inline RowList<LevelFundInfo> mLevelFundList;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

// The exchange of currencies has no file, but scripts still ask.
class CapitalExchangeData : public IConfigData {
public:
    static int GetCost(int /*id*/, int /*useId*/, int /*count*/) { return VipRightData::kUnknownCost; }
    static int GetExchangeVal(int /*id*/) { return 0; }
};

}  // namespace kage
