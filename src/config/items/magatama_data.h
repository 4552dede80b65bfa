// The magatama jewels: their chains of levels, the slots that take them, and what composing them costs.
#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct MagatamaItem {
    int64_t ID = 0;
    int SubType = 0;
    std::string IconPath;
    // The jewel of the next level, or -1.
    int64_t NextID = 0;
    int EquipLimitLevel = 0;
    int Level = 0;
    std::string NameId;
    std::string PropId;
    std::string Desc;
};

// A position's four slots.
struct MagatamaPosItem {
    int ID = 0;
    List<std::string> Types;
    List<int> Limits;
};

struct MagatamaCostItem {
    std::string ID;
    int Level = 0;
    int CostType = 0;
    int CostCoin = 0;
    int CostMaNum = 0;
    int RoleLevel = 0;
};

// The subtypes that a type of position takes.
struct MagatamaPosTypeData {
    int64_t ID = 0;
    std::string Select;
    List<int> SelectList;
};

class MagatamaData : public IConfigData {
public:
    // Leaves the positions and the costs.
    void Clear() override;
    static void LoadMagatamaPosTypesDataComplete(const Any& asset, const Any& userObject = {});

    static Shared<MagatamaItem> GetMagatamaData(int64_t id);
    // The jewels of level 0 that the type of position takes.
    static RowList<MagatamaItem> GetMagatamaDataByType(int type);
    // The subtype's jewel of level 1.
    static Shared<MagatamaItem> GetMagatamaDataFirstSubType(int subType);
    // That one and up to twenty that follow it.
    static RowList<MagatamaItem> GetMagatamaDataBySubType(int subType);
    // A list that no table fills, and nothing before the first load.
    static Shared<List<int>> GetMagatamaTypes() { return _magatamaTypes; }

    static Shared<MagatamaPosTypeData> GetPosTypeData(int type);
    static Shared<MagatamaPosItem> GetPosData(int id);
    static Shared<MagatamaCostItem> GetCostLevelData(int level);
    static RowList<MagatamaCostItem> GetCostLevelList();

    static inline RowMap<int64_t, MagatamaItem> mDataDic;
    static inline RowMap<int64_t, MagatamaPosTypeData> mMagatamaPosTypeDataList;
    static inline RowMap<int, MagatamaPosItem> mPosDataDic;
    static inline RowMap<int, MagatamaCostItem> mCostDataDic;

private:
    void Declare(Table& table) const override;

    static inline Shared<List<int>> _magatamaTypes;
};

}  // namespace kage
