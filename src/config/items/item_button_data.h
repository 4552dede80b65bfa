// The buttons of an item's panel, and how much gold an NPC drops.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// The buttons of the items that have a script in common, in their order.
struct ItemSort {
    std::string script;
    List<int> buttonList;
};

struct ItemButton {
    int id = 0;
    // The panel that it opens.
    std::string uiname;
    List<int> param;
    std::string desc;
    int level = 0;
    // Whether it shows in those views too.
    bool guild = false;
    bool auction = false;
};

class ItemButtonData : public IConfigData {
public:
    static Shared<ItemSort> GetItemSort(std::string_view script);
    static Shared<ItemButton> GetItemButton(int id);

    static inline RowMap<std::string, ItemSort> mItemSortDic;
    static inline RowMap<int, ItemButton> mItemButtonDic;

private:
    void Declare(Table& table) const override;
};

struct GoldDropPackItem {
    uint8_t NpcType = 0;
    uint8_t MinNum = 0;
    uint8_t MaxNum = 0;
};

// Loads at its first query.
class GoldDropPackData : public IConfigData {
public:
    static Shared<GoldDropPackItem> GetDropPackByNpcType(int type);

    static inline RowMap<uint8_t, GoldDropPackItem> mDataDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
