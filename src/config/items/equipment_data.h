// The rules of improving equipment: strengthening, suits, production, baptism (drawing its random properties anew),
// enchantment and smelting. A row keeps its composite cells as text, and a property parses one at its first use.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"
#include "script/lua_handles.h"

namespace kage {

struct CostMaterial {
    int64_t id = 0;
    int count = 0;
};

struct EquipmentStrengthen {
    bool is_break = false;
    int capital_type = 0;
    int capital_count = 0;
    std::string material;
    Shared<RowList<CostMaterial>> mCostMaterial;
    // A pack for each of the four jobs, or nothing.
    Shared<List<std::string>> job_pack;

    PROPERTY Shared<RowList<CostMaterial>> cost_material();
    void Setcost_material(Shared<RowList<CostMaterial>> value) { mCostMaterial = value; }
};

struct EquipmentSuit {
    int64_t id = 0;
    int suit_level = 0;
    int can_make = 0;
    int job = 0;
    std::string prop_num_str;
    Shared<List<int>> mPropNum;
    std::string prop_pack_str;
    Shared<List<std::string>> mPropPack;
    std::string part_str;
    Shared<List<int64_t>> mEquipId;

    PROPERTY Shared<List<int>> prop_num();
    void Setprop_num(Shared<List<int>> value) { mPropNum = value; }
    PROPERTY Shared<List<std::string>> prop_pack();
    void Setprop_pack(Shared<List<std::string>> value) { mPropPack = value; }
    PROPERTY Shared<List<int64_t>> equip_id();
    void Setequip_id(Shared<List<int64_t>> value) { mEquipId = value; }
};

// The pack that a total strengthening level grants.
struct EquipmentStrSuit {
    int level = 0;
    std::string pack_id;
};

struct EquipmentProduce {
    int64_t id = 0;
    int capital_type = 0;
    int capital_count = 0;
    std::string produce_material_str;
    Shared<RowList<CostMaterial>> mCostMaterial;
    std::string add_material_str;
    Shared<CostMaterial> mAddMaterial;

    PROPERTY Shared<RowList<CostMaterial>> cost_material();
    void Setcost_material(Shared<RowList<CostMaterial>> value) { mCostMaterial = value; }
    PROPERTY Shared<CostMaterial> add_material();
    void Setadd_material(Shared<CostMaterial> value) { mAddMaterial = value; }
};

struct PropRange {
    float min_value = 0;
    float max_value = 0;
};

// The random properties that a produced piece may get.
struct EquipmentEntry {
    int64_t id = 0;
    uint8_t star = 0;
    uint8_t entry_num = 0;
    uint8_t max_entry_num = 0;
    uint8_t success_ratio = 0;
    uint8_t add_ratio = 0;
    std::string entry_prop_str;
    Shared<RowMap<int, PropRange>> mPropRange;

    PROPERTY Shared<RowMap<int, PropRange>> prop_range();
    void Setprop_range(Shared<RowMap<int, PropRange>> value) { mPropRange = value; }
};

struct EquipmentBaptize {
    uint8_t part = 0;
    int16_t min_level = 0;
    int16_t max_level = 0;
    uint8_t star = 0;
    int max_lock = 0;
    std::string material_str;
    Shared<CostMaterial> mCost;
    std::string material_str2;
    Shared<CostMaterial> mCostEntry;

    PROPERTY Shared<CostMaterial> cost();
    void Setcost(Shared<CostMaterial> value) { mCost = value; }
    PROPERTY Shared<CostMaterial> cost_entry();
    void Setcost_entry(Shared<CostMaterial> value) { mCostEntry = value; }
};

// What it costs to keep so many properties through a baptism.
struct EquipmentBaptizeLock {
    int mLockNum = 0;
    int mCostRatio = 0;
    int mCostMoney = 0;
    std::string materialCost;
    Shared<CostMaterial> lockCost;

    PROPERTY Shared<CostMaterial> mLockCost();
    void SetmLockCost(Shared<CostMaterial> value) { lockCost = value; }
};

struct EquipmentProp {
    int id = 0;
    bool is_ratio = false;
    int ratio_reduce = 0;
    bool sepcial_show = false;
    std::string name;
    int weight = 0;
    int min_star = 0;
    int max_star = 0;
    bool jipin = false;
    std::string color;
};

struct EquipWeightData {
    std::string mID;
    float mWeight_A = 0;
    float mWeight_P = 0;
    std::string mDesc;
};

struct EquipmentEnchant {
    int mLevel = 0;
    int mSubLevel = 0;
    int mLimitLevel = 0;
    int mRate = 0;
    int mRateUp = 0;
    int mDownLevel = 0;
    int mStageLevel = 0;
    std::string mLevelPackId;
    std::string mStagePackId;
    // The weapon effects of the jobs 2, 3, 1 and 4, and one of no job.
    std::string mEffect1;
    std::string mEffect2;
    std::string mEffect3;
    std::string mEffect4;
    std::string mEffect5;
    std::string material_str1;
    Shared<CostMaterial> mCost1;
    std::string material_str2;
    Shared<CostMaterial> mCost2;

    PROPERTY Shared<CostMaterial> mItemID1();
    void SetmItemID1(Shared<CostMaterial> value) { mCost1 = value; }
    PROPERTY Shared<CostMaterial> mItemID2();
    void SetmItemID2(Shared<CostMaterial> value) { mCost2 = value; }
};

struct EquipmentSmelt {
    int mMinLevel = 0;
    int mMaxLevel = 0;
    int mMinStar = 0;
    int mMaxStar = 0;
    int mValue = 0;
    int mRate = 0;
};

class EquipmentData : public IConfigData {
public:
    void Clear() override;

    static Shared<EquipmentStrengthen> GetEquipmentStrengthen(uint8_t equipType, int16_t strLevel);
    static bool IsBreakStrengthen(uint8_t equipType, int16_t strLevel);
    static std::string GetStrengthenPack(uint8_t equipType, int16_t strLevel, int job);
    // The level that the player sees, in which breakthroughs do not count.
    static int GetClientStrengthenLevel(uint8_t equipType, int16_t strLevel);
    // In whole percent.
    static int GetStrengthenRate(int level);

    static RowMap<int64_t, EquipmentSuit>& GetAllSuit() { return mSuitDic; }
    static LuaTable GetAllSuitByLuaTable();
    static Shared<EquipmentSuit> GetEquipmentSuit(int64_t id);
    // Of the suit's pieces that can be made: `type` is 1 for armour, 2 for weapons and 3 for jewelry.
    static int GetSuitEquipCount(int64_t id, int type);
    static int64_t GetSuitEquipId(int64_t id, int index, int type);
    // A level equal to that of any tier but the first counts as below that tier.
    static Shared<EquipmentStrSuit> GetEquipmentStrSuitPack(int level);
    static Shared<EquipmentStrSuit> GetEquipmentNextStrSuitPack(int level);

    static Shared<EquipmentProduce> GetEquipmentProduce(int64_t id);
    static Shared<EquipmentEntry> GetEquippmentEntry(int64_t id);
    static Shared<PropRange> GetEquipmentEntryRange(int64_t id, int prop_id);
    static bool IsExistProp(Shared<EquipmentEntry> entry, int prop_id);

    // What it takes to draw the values anew, or else the properties themselves.
    static Shared<CostMaterial> GetEquipmentBaptizeMaterial(int part, int level, int star, bool is_value);
    static int GetBaptizeMaxLock(int part, int level, int star);
    static Shared<EquipmentBaptizeLock> GetBaptizeLock(int lockNum);

    static Shared<EquipmentProp> GetEquipmentPropInfo(int id);
    // 1 where the tables give none.
    static float GetEquipWeight(int prop_id);

    static Shared<EquipmentEnchant> GetEquipmentEnchant(int level);
    // Whether there is any enchantment.
    static bool GetEquipmentEnchantDic() { return !mEnchantDic.IsEmpty(); }
    static int GetEquipmentEnchantStage() { return mEnchantStageNum; }
    static std::string GetEquipmentStagePack(int stage);

    static Shared<EquipmentSmelt> GetEquipmentSmeltInfo(int level, int star);

    // By part, then by level.
    static inline NestedRowMap<uint8_t, int16_t, EquipmentStrengthen> mStrengthenDic;
    static inline RowMap<int64_t, EquipmentSuit> mSuitDic;
    static inline RowMap<int64_t, EquipmentProduce> mProduceDic;
    static inline RowMap<int64_t, EquipmentEntry> mEntryDic;
    // By part, then by star.
    static inline Map<int, Shared<RowGroups<int, EquipmentBaptize>>> mBaptizeDic;
    static inline Map<int, double> mStrengthenRateDic;
    static inline RowMap<int, EquipmentProp> mPropDic;
    static inline RowMap<int64_t, EquipmentEnchant> mEnchantDic;
    static inline RowList<EquipmentStrSuit> mStrSuitList;
    static inline RowList<EquipmentSmelt> mSmeltList;
    static inline RowMap<int, EquipmentBaptizeLock> mBaptizeLockDic;
    static inline RowMap<std::string, EquipWeightData> mEquipWeightDataDic;
    static inline int mEnchantStageNum = 0;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
