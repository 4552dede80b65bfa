// One drop on the ground, as the drop message described it: what it is, how many, and where it starts and lands.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "base/shared.h"
#include "config/items/item_data.h"

namespace kage {

struct PickUpData {
    // A piece of a money drop.
    bool bMoney = false;
    // Where the dropping unit stood when the message arrived.
    Vector3 npcPos{1, 1, 1};
    Vector3 dropItemEndPos{1, 1, 1};
    // Names the drop; an item object whose drop has none is destroyed.
    std::string strPickupIdent;
    // One of the two rows is set: the item's, or the equipment's.
    Shared<ItemDataItem> iInfo;
    Shared<EquipDataItem> eInfo;
    int64_t ItemId = 0;
    int64_t amount = 0;
    // The quality, which picks the colour of the plate, the trail and the drop effect.
    int ColorLevel = 0;
    int bindStates = 0;
    // The model of the item object.
    std::string path;

    // The row's id and model, whichever row it is.
    int64_t RowId() const { return iInfo ? iInfo->ID : eInfo ? eInfo->ID : 0; }
    bool HasRow() const { return iInfo || eInfo; }
};

}  // namespace kage
