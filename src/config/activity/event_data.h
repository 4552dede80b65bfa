// The tables of three timed events: bounties, the bell contest and the trial. Each loads at its first query.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct HiredKillerLevelInfo {
    int HiredLevel = 0;
    int MoneyMin = 0;
    int MoneyMax = 0;
    int MoneyType = 0;
    int MoneyStep = 0;
    int64_t NeedItem = 0;
    int NeedItemNum = 0;
    int Time = 0;
};

class HiredKillerData : public IConfigData {
public:
    void Init() override;
    void Clear() override;

    static void CheckInited();
    // Takes the scenes from the game's constants.
    static void LoadChaseSceneList();
    static Shared<HiredKillerLevelInfo> GetHiredKillerLevelInfo(int hiredLevel);
    // Whether the target of a bounty can be chased there.
    static bool IsChaseScene(int sceneId);

    // The first row of each level.
    static inline RowMap<int, HiredKillerLevelInfo> mHiredKillerLevelDic;
    static inline RowList<HiredKillerLevelInfo> mHiredKillerLevelList;
    static inline List<int> mHiredKillerSceneList;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

struct BellBornEventItem {
    uint16_t timeStep = 0;
    Vector3 pos;
    float Range = 0;
    uint16_t closeBefore = 0;
    // timeStep - closeBefore.
    uint16_t duration = 0;
    // Kept for the scripts.
    int currentTime = 0;
};

struct BellBornPosition {
    uint16_t time = 0;
    std::string info;
};

class BellBornEventsData : public IConfigData {
public:
    static void CheckInited();
    // The events of the first time step after the moment.
    static Shared<RowList<BellBornEventItem>> GetBellEvents(int moment);
    // The positions around the moment: the first two before any, and the last alone from its time on.
    static void GetBellEvent(int moment, Shared<BellBornPosition>& current, Shared<BellBornPosition>& next);

    static inline RowGroups<uint16_t, BellBornEventItem> sBellEventDic;
    // In ascending time.
    static inline RowList<BellBornPosition> sBellPosition;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

struct BrisolaTrialRefreshItem {
    // The level.
    uint8_t id = 0;
    uint8_t BrisolaTrialNpcID = 0;
    uint8_t scene = 0;
    int64_t Power = 0;
    int64_t NpcID = 0;
};

class BrisolaTrialRefreshData : public IConfigData {
public:
    static void CheckInited();
    // For an unknown level other than 0 the scripts expect maxLevel, though that is no scene.
    static uint8_t GetSceneID(uint8_t level);
    static int64_t GetPower(int64_t npcId);

    // The highest ever loaded.
    static inline uint8_t maxLevel = 0;
    static inline bool mInited = false;
    static inline RowMap<uint8_t, BrisolaTrialRefreshItem> mBrisolaTrialRefres;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
