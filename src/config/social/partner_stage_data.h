// The partners' atlas, their stages of equipment, and their practice stages.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct PartnerTujiItem {
    int id = 0;
    int tab = 0;
    int64_t partner = 0;
    std::string path;
    std::string imagePath;
    int teamTab = 0;
};

// The atlas of partners, by tab.
class PartnerTujiData : public IConfigData {
public:
    static RowList<PartnerTujiItem> GetTujiData(int tab);

    static inline RowGroups<int, PartnerTujiItem> mTuji;

private:
    void Declare(Table& table) const override;
};

struct PartnerUpStage {
    // The six pieces of equipment of each stage.
    Map<int, Shared<List<int64_t>>> UpStageInfo;
};

// No stage loads it; scripts do.
class PartnerUpStageData : public IConfigData {
public:
    static Shared<List<int64_t>> GetPartnerStageEquip(int64_t partnerId, int stage);

    static inline RowMap<int64_t, PartnerUpStage> mPartnerUpStageDic;

private:
    void Declare(Table& table) const override;
};

// `Time` is in milliseconds.
struct PartnerAtion {
    int ID = 0;
    int Level = 0;
    int Difficulty = 0;
    std::string Name;
    std::string BgName;
    int Type = 0;
    std::string NamePhoto;
    std::string LevelPhoto;
    std::string RecomPhoto;
    std::string SimpleString;
    std::string HelpString;
    std::string RecomString;
    std::string Day;
    std::string PartnerType;
    std::string PartnerID;
    int Scene = 0;
    int Time = 0;
    int64_t Item = 0;
    int LimitTipLevel = 0;
};

// A rung of a difficulty's ladder of scores.
struct PartnerAtionPoint {
    int ID = 0;
    int Difficulty = 0;
    int Points = 0;
    int64_t Reward = 0;
};

// The practice stages. A getter without a stage or a difficulty answers for the stage of the current scene.
class PracticePartnerData : public IConfigData {
public:
    static Shared<PartnerAtion> GetPartnerAtionBySceneId(int sceneId);
    static int GetCurType();
    static int GetCurDifficulty();
    // In whole seconds; 1 without a stage.
    static int GetCopyTime();
    static int64_t GetItemId();
    // The rung reached, from 1; 0 below the first.
    static int GetCurrentSocreLevel(int score);
    // The points of the next rung, or of the last once that is reached.
    static int GetNextScore(int /*type*/, int score);
    static bool IsReachLowestScore(int difficult, int score);
    static bool IsReachLowestScore(int score);

    static inline RowMap<int, PartnerAtion> mPracticePartnerDic;
    static inline RowGroups<int, PartnerAtionPoint> mPartnerAtionPointDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
