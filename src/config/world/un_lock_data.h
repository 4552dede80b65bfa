// Which features a player may use: those that open with the role's level, and those that scripts switch.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// lockType 0 is the lock by level.
struct UnLockItemData {
    int id = 0;
    std::string name;
    std::string iconName;
    std::string functionName;
    uint8_t lockType = 0;
    int level = 0;
    std::string des;
    bool isPopShow = false;
    uint8_t btnDirection = 0;
    int functionSwitchId = 0;
};

struct SoonLockItemData {
    int id = 0;
    int level = 0;
    std::string name;
    std::string iconName;
    std::string functionName;
    std::string des;
    std::string detailDes;
    std::string imagePath;
};

struct FuncSwitchData {
    // Any other state is off.
    static constexpr uint8_t kOn = 1;

    // Nothing for an empty cell.
    Shared<List<std::string>> panels;
    uint8_t state = kOn;
    uint16_t ID = 0;
};

class UnLockData : public IConfigData {
public:
    static Shared<UnLockItemData> GetUnLockItemDataByUnLockId(int id);
    // -1 for an id that is not listed.
    static int GetSwitchIdByUnLockId(int id);
    static Shared<RowList<UnLockItemData>> GetUnLockItemByLevel(int level);
    // The first row, in file order, above that level.
    static Shared<SoonLockItemData> GetSoonLocktemDataByUnLockLevel(int level);
    static Shared<SoonLockItemData> GetSoonLocktemDataByUnLockId(int id);

    // A panel that no switch names is on; a switch that is not listed is off.
    static bool GetFunctionSwitch(std::string_view uiName);
    static bool GetFuncSwitchByID(uint16_t id);
    static void SetFuncSwitch(uint16_t id, uint8_t state);
    // If any panel of the switch is open, says so and destroys them all.
    static void CheckCloseWindow(uint8_t switchID);

    static inline RowMap<int, UnLockItemData> mUnLockDataDic;
    static inline RowGroups<int, UnLockItemData> mUnLockLevelDic;
    static inline RowMap<int, SoonLockItemData> mSoonLockDataDic;
    static inline RowMap<uint16_t, FuncSwitchData> mFunctionStwitchDic;
    static inline Map<std::string, uint8_t> mUIPanelLockDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
