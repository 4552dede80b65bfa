// Every item that the player can hold: plain items, equipment and medicines. Read at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "config/core/rows.h"
#include "config/items/item_cost.h"
#include "script/lua_handles.h"

namespace kage {

enum class EquipType {
    Equip_Type_None,
    Equip_Type_Helmet,
    Equip_Type_Cloth,
    Equip_Type_Pants,
    Equip_Type_Hand,
    Equip_Type_Shoes,
    Equip_Type_Necklace,
    Equip_Type_Earrings,
    Equip_Type_Ring,
    Equip_Type_OffHand,
    Equip_Type_Weapon,
    Equip_Type_Max,
};

// What the auction house knows of an item or a piece of equipment. Few rows fill the columns behind the properties in
// this file, so they are kept by id outside the rows: the first value read for an id stays, whichever file it is in.
struct AuctionedItem {
    int64_t ID = 0;

    PROPERTY uint8_t MainTypeID() const;
    PROPERTY uint16_t SubType() const;
    PROPERTY int MinType() const;
    PROPERTY uint8_t Uncommon() const;
    PROPERTY int PreSellTime() const;
    // Each of these two holds the other's column, and the scripts count on it.
    PROPERTY int GuildAuctionBidPrice() const;
    PROPERTY int WorldAuctionBidPrice() const;
    PROPERTY int WorldAuctionBuyPrice() const;
    PROPERTY int GuildAuctionBidMaxPrice() const;
};

struct ItemDataItem : AuctionedItem {
    std::string Photo;
    std::string Script;
    uint8_t TabType = 0;
    std::string ScriptName;
    int SortPriority = 0;
    uint8_t ColorLevel = 0;
    uint8_t Level = 0;
    uint16_t LimitLevel = 0;
    int ItemType = 0;
    int Durability = 0;
    int CollectType = 0;
    int JumpRelation = 0;
    int SellPrice = 0;
    uint8_t JobLimit = 0;
    uint8_t UseEffect = 0;
    int64_t AimItem = 0;
    int64_t ValidItemId = 0;
    std::string PackId;
    int UseNum = 0;
    int64_t CoolDownType = 0;
    int64_t CoolDownTime = 0;
    RowList<ItemCost> Compose;
    uint8_t IsUse = 0;
    uint8_t IsSell = 0;
    int SellLevel = 0;
    // The template of the item as it lies on the ground.
    std::string Resource;
    List<int64_t> SelectItemList;
    Shared<List<int>> Way;
    std::string ShowLimit;
    uint8_t CanSellInAuction = 0;
    int BasePrice = 0;

    PROPERTY uint16_t LimitMaxLevel() const;
    PROPERTY std::string EffectID() const;
    PROPERTY std::string EffectValue1() const;
    PROPERTY std::string EffectValue2() const;
};

struct EquipDataItem : AuctionedItem {
    std::string Photo;
    std::string Script;
    // A value of the enumeration of that name.
    uint8_t EquipType = 0;
    uint8_t EquipDefaultStar = 0;
    bool isMaterial = false;
    int SortPriority = 0;
    uint8_t ColorLevel = 0;
    int Level = 0;
    uint16_t LimitLevel = 0;
    int LimitMaxLevel = 0;
    int SellPrice = 0;
    uint8_t JobLimit = 0;
    int64_t SuitId = 0;
    std::string PackId;
    RowList<ItemCost> Compose;
    std::string ShowLimit;
    int EquipFightPower = 0;
    std::string Resource;
    std::string Model;
    Map<int64_t, std::string> ModelEffect;
    // The name of an effect, by star.
    Map<int, std::string> StarEffect;
    Shared<List<int>> Way;
    std::string BandTrans;
    bool CanMake = false;
    int CanSellInAuction = 0;
    int UncommonMainTypeID = 0;
    int UncommonSubType = 0;
    int UncommonMinType = 0;
    int BasePrice = 0;

    PROPERTY uint8_t ItemType() const;
    PROPERTY int IsUse() const;
    PROPERTY uint8_t IsSell() const;
    PROPERTY uint8_t CantBaptize() const;
};

struct EquipStarDataItem {
    int64_t ID = 0;
    // One value for each star, separated by commas.
    std::string RandomEntryProb;
};

struct MedicineItem {
    int64_t itemId = 0;
    int type = 0;
};

class ItemData {
public:
    static void Init();
    static bool DataLoaded() { return itemLoaded && equipmentLoaded && medicineLoaded && equipStar; }

    static Shared<ItemDataItem> GetItem(int64_t itemId);
    static Shared<ItemDataItem> GetItemByItemTypeAndLevel(int itemType, int level);
    static bool IsMedicineItem(int64_t itemId);
    // Nothing for a type without medicines.
    static LuaTable GetMedicineItemByLuaTable(int type);

    static Shared<EquipDataItem> GetEquip(int64_t equipId);
    // These three are empty where the tables say nothing. Stars and jobs count from 1.
    static std::string GetEquipStarEffect(int64_t equipId, int equipStar);
    static std::string GetEquipEffect(int64_t equipId, int enchantLevel, int job);
    static std::string RandomPropId(int64_t itemId, int star);

    // The rows of an auction genre, whether or not they may be sold there.
    static RowList<ItemDataItem> GetItemListByAuctionType(int mainType, int subType, int minType);
    static RowList<ItemDataItem> GetPmItemListByAuctionType(int mainType, int subType);
    static RowList<EquipDataItem> GetEquipListBySuctionType(int mainType, int subType, int minType);
    static RowList<EquipDataItem> GetPmEquipListByAuctionType(int mainType, int subType);

    static inline RowMap<int64_t, ItemDataItem> mItemDic;
    static inline RowList<ItemDataItem> mAuctionItemList;
    // By type, then by item.
    static inline NestedRowMap<int, int64_t, MedicineItem> mMedicineDic;
    static inline RowMap<int64_t, EquipDataItem> mEquipDic;
    static inline RowList<EquipDataItem> mAuctionEquipList;
    static inline RowMap<int64_t, EquipStarDataItem> mEquipStarDic;

    static inline bool itemLoaded = false;
    static inline bool equipmentLoaded = false;
    static inline bool medicineLoaded = false;
    static inline bool equipStar = false;
};

}  // namespace kage
