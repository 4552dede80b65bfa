// What each role level takes, and the ways to grow stronger that are suggested after a defeat.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct LevelBreak {
    int level = 0;
    int training = 0;
    int max_ratio = 0;
};

class LevelData : public IConfigData {
public:
    // The experience that leads on from a level, counted from 1; -1 for the last level and beyond.
    static int64_t GetExpByLevel(int lv);
    static Shared<LevelBreak> GetLevelBreak(int level);

    static inline List<int64_t> mLevelList;
    static inline RowMap<int, LevelBreak> mLevelBreak;

private:
    void Declare(Table& table) const override;
};

struct LoseJumpItem {
    int id = 0;
    std::string type;
    std::string des;
    int limitlv = 0;
    std::string photo;
};

// Loads at its first query.
class LoseJumpData : public IConfigData {
public:
    static void CheckInited();
    static Shared<LoseJumpItem> GetItem(int id);
    // Those that a role of that level may use.
    static RowList<LoseJumpItem> GetItemsByLevel(int level);

    static inline RowMap<int, LoseJumpItem> mConfigDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
