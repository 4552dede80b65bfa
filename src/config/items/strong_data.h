// The guide to growing stronger: how a player's power is rated at their level, and the ways to raise it.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// An interval is written "low,high" and includes both; one without a comma holds nothing.
struct StrongEvaluationChildItem {
    int PowerEvaluation = 0;
    std::string PowerInterval;
    int RecommendPower = 0;
};

struct StrongEvaluationItem {
    int ID = 0;
    std::string LevelInterval;
    RowMap<std::string, StrongEvaluationChildItem> mStrongEvaluationChildItemDic;
};

struct StrongPowerStr {
    int ID = 0;
    std::string PowerStr;
};

struct StrongTypeItem {
    int ID = 0;
    int Type = 0;
    int linkId = 0;
    int UnLockId = 0;
};

struct StrategyItem {
    int ID = 0;
    int linkID = 0;
    int Star = 0;
    int ItemID = 0;
};

struct StrongStrategySubItem {
    int SubType = 0;
    std::string Decs2;
    RowList<StrategyItem> mStrategyItemList;
};

struct StrongStrategyItem {
    int Type = 0;
    std::string Decs1;
    RowMap<int, StrongStrategySubItem> mStrongStrategySubItemDic;
};

class StrongData : public IConfigData {
public:
    // The key of the first level band that holds the level, or the empty text.
    static std::string GetStrongEvaluationItemDicKey(int level);
    static Shared<StrongEvaluationChildItem> GetEvaluationLevel(int level, int64_t power);
    // The level's power band at `position`, counted from 1.
    static Shared<StrongEvaluationChildItem> GetStrongPowerByID(int level, int position);
    static std::string GetStrongPowerDec(int id);
    // The id itself if it has a row, else 0.
    static int GetStrongPowerID(int id);
    static Shared<StrongTypeItem> GetStrongTypeItem(int type);
    static Shared<StrongStrategySubItem> GetStrongStrategySubItem(int type, int subType);

    static inline RowMap<std::string, StrongEvaluationItem> mStrongEvaluationItemDic;
    static inline RowMap<int, StrongPowerStr> mStrongPowerStrDic;
    static inline RowMap<int, StrongTypeItem> mStrongTypeItemDic;
    static inline RowMap<int, StrongStrategyItem> mStrongStrategyItemDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
