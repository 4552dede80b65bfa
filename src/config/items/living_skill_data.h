// The life skills: what can be made outside combat, and the levels of each skill.
#pragma once

#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct MakeItemCost {
    int ID = 0;
    int Num = 0;
};

struct LiveMakeInfo {
    int ID = 0;
    int CoolTime = 0;
    int Proficiency = 0;
    int SkillType = 0;
    int ProficiencyLevel = 0;
    int MadeTime = 0;
    int OutPutItemID = 0;
    int OutPutNum = 0;
    int CostVitality = 0;
    int Probability = 0;
    bool NeedLearn = false;
    RowList<MakeItemCost> CostItem;
    std::string SpecialEvent;
    int SpecialProbability = 0;
};

// The plans of one skill.
struct DataStruct {
    int SkillType = 0;
    RowList<LiveMakeInfo> sublist;
};

class LivingMakePlanData : public IConfigData {
public:
    static Shared<LiveMakeInfo> GetInfoByID(int id);
    static Shared<LiveMakeInfo> GetInfoByOutputID(int itemId);
    static RowList<LiveMakeInfo> GetByType(int skillType);
    static List<int> GetAllTypes();
    static RowList<DataStruct> GetDataStructs();

    static inline RowMap<int, LiveMakeInfo> mLiveMakeDic;

private:
    void Declare(Table& table) const override;
};

struct LiveSkillInfo {
    int ID = 0;
    int SkillType = 0;
    int SkillLv = 0;
    int Exp = 0;
};

// Loads at its first query.
class LivingSkillLvData : public IConfigData {
public:
    static void CheckInited();
    static Shared<LiveSkillInfo> GetInfoByID(int id);
    // The last such row.
    static Shared<LiveSkillInfo> GetInfoByTypeAndLevel(int skillType, int level);
    static List<int> GetLevelsBytType(int skillType);

    static inline RowMap<int, LiveSkillInfo> mLiveSkillDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
