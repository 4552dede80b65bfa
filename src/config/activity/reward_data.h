// The rewards that panels look up by id, and those that can be bought back for an activity that was missed.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct AwardItem {
    std::string Name;
    int Kind = 0;
    int Exp = 0;
    int Money = 0;
    std::string DefaultItemList;
    std::string SelectItemList;
    std::string HeroicPoint;
    std::string TitleID;
    int HuntPoint = 0;
    std::string RenownList;
};

// No stage loads it: a script does. Loading again adds to what it holds.
class AwardData : public IConfigData {
public:
    static Shared<AwardItem> GetAwardItem(int awardId);

    static inline RowMap<int, AwardItem> mAwardDic;

private:
    void Declare(Table& table) const override;
};

struct BackLevelInfo {
    int minLevel = 0;
    int maxLevel = 0;
    int commonCostType = 0;
    int commonCostCount = 0;
    int64_t perfectCostId = 0;
    int perfectCostCount = 0;
    int64_t commonReward = 0;
    int64_t perfectReward = 0;
};

struct UnderSpend {
    int type = 0;
    float count = 0;
};

struct BackInfo {
    int actId = 0;
    std::string name;
    int times = 0;
    int itemPriceType = 0;
    int itemPriceCount = 0;
    int towerCheck = 0;
    int towerDec = 0;
    bool getCapital = false;
    // Always ten.
    RowList<BackLevelInfo> levelInfo;
    int exp = 0;
    // Empty unless there is experience to win back.
    RowList<UnderSpend> spend;
};

class BackRewardData : public IConfigData {
public:
    static Shared<BackInfo> GetBackInfo(int actId);
    // The first row that gives experience.
    static Shared<BackInfo> GetBackBaseAreaInfo();
    static Shared<BackLevelInfo> GetBackLevelInfo(int actId, int level);

    static inline RowMap<int, BackInfo> mBackRewardData;

private:
    void Declare(Table& table) const override;
};

struct LevelAward {
    int level = 0;
    int64_t award = 0;
};

// Loads at its first query.
class LevelAwardData : public IConfigData {
public:
    static Shared<LevelAward> GetLevelAwardInfo(int level);

    static inline RowMap<int, LevelAward> mLevelAwardDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

struct RewardItem {
    int64_t ID = 0;
    std::string Copper;
    std::string Silver;
    std::string BindGold;
    std::string Gold;
    std::string Exp;
    std::string PartnerExp;
    std::string Items;
    std::string ViewItems;
};

class RewardData : public IConfigData {
public:
    static Shared<RewardItem> GetItem(int64_t id);

    static inline RowMap<int64_t, RewardItem> mConfigDic;

private:
    void Declare(Table& table) const override;
};

struct RewardTimesInfo {
    int ID = 0;
    int ActType = 0;
    int Times = 0;
    int64_t RewardID = 0;
};

// Loads at its first query.
class ExternRewardTimesData : public IConfigData {
public:
    static Shared<RewardTimesInfo> GetInfoByID(int id);

    static inline RowMap<int, RewardTimesInfo> mRewardTimesDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
