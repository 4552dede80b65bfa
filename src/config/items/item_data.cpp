/*
 * Loads items, equipment, medicines and the star table, and answers look-ups by ID, by genre of
 * auction and by level. Part of each row's data is not in the row: while a file is read, a hook
 * puts those columns into static maps by item ID, and methods such as SubType() fetch them from
 * there. Items and equipment share the auction maps, so the order of the files in Init matters.
 * The auction lists depend on those maps as well, since their filter asks for SubType() while the
 * rows are being stored.
 */
#include "config/items/item_data.h"

#include "base/text.h"
#include "config/core/def_value_dic.h"
#include "config/core/script_array.h"
#include "config/core/table.h"
#include "config/items/auction_data.h"
#include "config/items/equipment_data.h"

namespace kage {
namespace {

using namespace cells;

// Values kept by item ID beside the rows instead of in them. The accessors of the row types are
// the way to read them.
template <class T>
using SideColumn = DefValueDic<int64_t, T>;

SideColumn<uint8_t> sItemType, sRandom, sIsSell, sMainTypeID, sUncommon;
SideColumn<uint16_t> sLimitMaxLevel, sSubType, sMinType;
SideColumn<int> sIsUse, sPreSellTime;
SideColumn<int> sGuildAuctionBidPrice, sWorldAuctionBidPrice, sWorldAuctionBuyPrice, sGuildAuctionBidMaxPrice;
SideColumn<std::string> sEffectID, sEffectValue1, sEffectValue2;

// Items and equipment share the auction columns, and items are read first: the first value of an id stays. Loading
// the item file empties them all, the equipment file its own four.

void ReadAuctionColumns(const AuctionedItem& row, const BinXmlNode& node) {
    // The hooks use the ID of the row as the key, so the ID column must have been read into the
    // row by the time they run.
    sMainTypeID.Add(row.ID, node.GetByteValue("MainTypeID"));
    sSubType.Add(row.ID, node.GetUShortValue("SubType"));
    sMinType.Add(row.ID, node.GetUShortValue("MinType"));
    sUncommon.Add(row.ID, node.GetByteValue("Uncommon"));
    sPreSellTime.Add(row.ID, node.GetIntValue("PreSellTime"));
    // Crosswise on purpose, as the content has always been read: each bid price comes from the other market's column.
    sGuildAuctionBidPrice.Add(row.ID, node.GetIntValue("WorldAuctionBidPrice"));
    // The other half of the exchange: a node with WorldAuctionBidPrice 100 and
    // GuildAuctionBidPrice 40 gives 100 from GuildAuctionBidPrice() and 40 from
    // WorldAuctionBidPrice(). The two prices below are read straight.
    sWorldAuctionBidPrice.Add(row.ID, node.GetIntValue("GuildAuctionBidPrice"));
    sWorldAuctionBuyPrice.Add(row.ID, node.GetIntValue("WorldAuctionBuyPrice"));
    sGuildAuctionBidMaxPrice.Add(row.ID, node.GetIntValue("GuildAuctionBidMaxPrice"));
}

// LimitMaxLevel is a side column for items but an ordinary field of equipment, so it is read here
// and not in ReadAuctionColumns.
void ReadItemSideColumns(const ItemDataItem& row, const BinXmlNode& node) {
    ReadAuctionColumns(row, node);
    sLimitMaxLevel.Add(row.ID, node.GetUShortValue("LimitMaxLevel"));
    sEffectID.Add(row.ID, node.GetStringValue("EffectID"));
    sEffectValue1.Add(row.ID, node.GetStringValue("EffectValue1"));
    sEffectValue2.Add(row.ID, node.GetStringValue("EffectValue2"));
}

// The reverse holds for ItemType, IsUse and IsSell: they are fields of an item and side columns of
// equipment. A column moved between the two hooks has to move in the list of Empties as well.
void ReadEquipSideColumns(const EquipDataItem& row, const BinXmlNode& node) {
    ReadAuctionColumns(row, node);
    sItemType.Add(row.ID, node.GetByteValue("ItemType"));
    sIsUse.Add(row.ID, node.GetIntValue("IsUse"));
    sIsSell.Add(row.ID, node.GetByteValue("IsSell"));
    sRandom.Add(row.ID, node.GetByteValue("Random"));
}

// Costs are separated by semicolons, and the ID from the count by a comma: "101,2;102,5" is two of
// item 101 and five of item 102.
Parser<RowList<ItemCost>> Costs() {
    return ListOf<Shared<ItemCost>>(';', TupleOf(',', &ItemCost::ID, &ItemCost::Count));
}

// The Auction column has to be exactly 1, and the row needs a sub type. SubType() reads the side
// column, so the hook must have handled the row before this filter sees it.
constexpr auto kIsAuctioned = [](const auto& row) { return row.CanSellInAuction == 1 && row.SubType() != 0; };

// Captures the numbers by value, so the returned test stays usable after this call. It takes the
// common base and so serves items and equipment alike.
auto InGenre(int mainType, int subType) {
    return [=](const AuctionedItem& row) { return row.MainTypeID() == mainType && row.SubType() == subType; };
}

// Narrows the test above by one more level instead of repeating its two comparisons.
auto InGenre(int mainType, int subType, int minType) {
    return [=](const AuctionedItem& row) { return InGenre(mainType, subType)(row) && row.MinType() == minType; };
}

TableFile<ItemDataItem> ItemFile() {
    using Row = ItemDataItem;
    // The type of ID is spelled out because the member belongs to the base AuctionedItem, and a
    // pointer to it would not be deduced as one to a member of Row. A third argument that is a
    // plain value, such as 1 for LimitLevel, is what the field gets when the file has none. Empty
    // pieces of SelectItem are dropped, so "11,,12" gives 11 and 12. Each side column that the
    // hook fills is named in Empties, so that values of an earlier load do not win over the new
    // ones.
    return TableFile<Row>("item")
        .Column<int64_t>(&Row::ID, "ID")
        .Column(&Row::Photo, "Photo")
        .Column(&Row::Script, "Script")
        .Column(&Row::TabType, "TabType")
        .Column(&Row::ScriptName, "ScriptName")
        .Column(&Row::SortPriority, "SortPriority")
        .Column(&Row::ColorLevel, "ColorLevel")
        .Column(&Row::Level, "Level")
        .Column(&Row::LimitLevel, "LimitLevel", 1)
        .Column(&Row::ItemType, "ItemType")
        .Column(&Row::Durability, "Durability")
        .Column(&Row::CollectType, "CollectType")
        .Column(&Row::JumpRelation, "JumpRelation")
        .Column(&Row::SellPrice, "SellPrice")
        .Column(&Row::JobLimit, "Job", 123)
        .Column(&Row::UseEffect, "UseEffect")
        .Column(&Row::AimItem, "AimItem")
        .Column(&Row::ValidItemId, "ValidItemId")
        .Column(&Row::PackId, "PropPack")
        .Column(&Row::UseNum, "UseNum")
        .Column(&Row::CoolDownType, "CoolDownType")
        .Column(&Row::CoolDownTime, "CoolDownTime")
        .Column(&Row::Compose, "Compose", Costs())
        .Column(&Row::IsUse, "IsUse")
        .Column(&Row::IsSell, "IsSell", 1)
        .Column(&Row::SellLevel, "SellLevel")
        .Column(&Row::Resource, "Resource", "Prefab/Effect/Common/fx_diaoluo_bag")
        .Column(&Row::SelectItemList, "SelectItem", ListOf<int64_t>(',', Empty::SkipPieces))
        .Column(&Row::Way, "Way", ListOf<int>(',').UnlessEmpty())
        .Column(&Row::ShowLimit, "ShowLimit")
        .Column(&Row::CanSellInAuction, "Auction")
        .Column(&Row::BasePrice, "BasePrice")
        .Hook(ReadItemSideColumns)
        .Into(ItemData::mItemDic, "ID", OnRepeat::Replace)
        .Into(ItemData::mAuctionItemList)
        .Where(kIsAuctioned)
        .Empties(sMainTypeID, sSubType, sMinType, sUncommon, sPreSellTime, sGuildAuctionBidPrice, sWorldAuctionBidPrice,
                 sWorldAuctionBuyPrice, sGuildAuctionBidMaxPrice, sLimitMaxLevel, sEffectID, sEffectValue1,
                 sEffectValue2);
}

TableFile<EquipDataItem> EquipmentFile() {
    using Row = EquipDataItem;
    // Empties names four columns and leaves out the auction ones, because those already hold the
    // values of the items. CanMake is the opposite of its column: IsMake 0 gives true and 1 gives
    // false. The two effect maps use different separators: ModelEffect is written "1:a,2:b" and
    // StarEffect "1,a;2,b". In both, the first value of a repeated key stays.
    return TableFile<Row>("equipment")
        .Column<int64_t>(&Row::ID, "ID")
        .Column(&Row::Photo, "Photo")
        .Column(&Row::Script, "Script", "Equipment")
        .Column(&Row::EquipType, "EquipType")
        .Column(&Row::EquipDefaultStar, "EquipDefaultStar")
        .Column(&Row::isMaterial, "IsMaterial", NonZero())
        .Column(&Row::SortPriority, "SortPriority", 99999)
        .Column(&Row::ColorLevel, "ColorLevel")
        .Column(&Row::Level, "Level")
        .Column(&Row::LimitLevel, "LimitLevel", As<uint8_t>())
        .Column(&Row::LimitMaxLevel, "LimitMaxLevel")
        .Column(&Row::SellPrice, "SellPrice")
        .Column(&Row::JobLimit, "Job")
        .Column(&Row::SuitId, "SuitProp")
        .Column(&Row::PackId, "PropPack")
        .Column(&Row::Compose, "Compose", Costs())
        .Column(&Row::ShowLimit, "ShowLimit")
        .Column(&Row::EquipFightPower, "EquipFightPower")
        .Column(&Row::Resource, "Resource")
        .Column(&Row::Model, "Model")
        .Column(&Row::ModelEffect, "ModelEffect", MapOf<int64_t, std::string>(',', ':', Wins::First, Arity::Exactly))
        .Column(&Row::StarEffect, "StarEffect", MapOf<int, std::string>(';', ',', Wins::First, Arity::Exactly))
        .Column(&Row::Way, "Way", ListOf<int>(',').UnlessEmpty())
        .Column(&Row::BandTrans, "BandTrans")
        .Column(&Row::CanMake, "IsMake", NonZero().Then(std::logical_not<bool>()))
        .Column(&Row::CanSellInAuction, "Auction")
        .Column(&Row::UncommonMainTypeID, "UncommonMainTypeID")
        .Column(&Row::UncommonSubType, "UncommonSubType")
        .Column(&Row::UncommonMinType, "UncommonMinType")
        .Column(&Row::BasePrice, "BasePrice")
        .Hook(ReadEquipSideColumns)
        .Into(ItemData::mEquipDic, "ID", OnRepeat::Replace)
        .Into(ItemData::mAuctionEquipList)
        .Where(kIsAuctioned)
        .Empties(sItemType, sIsUse, sIsSell, sRandom);
}

}  // namespace

// These look the value up by ID at each call, so they depend on the loaded files and not on the
// row alone. An item and a piece of equipment with the same ID would get the same answers.
uint8_t AuctionedItem::MainTypeID() const { return sMainTypeID.GetValue(ID); }
uint16_t AuctionedItem::SubType() const { return sSubType.GetValue(ID); }
int AuctionedItem::MinType() const { return sMinType.GetValue(ID); }
uint8_t AuctionedItem::Uncommon() const { return sUncommon.GetValue(ID); }
int AuctionedItem::PreSellTime() const { return sPreSellTime.GetValue(ID); }
int AuctionedItem::GuildAuctionBidPrice() const { return sGuildAuctionBidPrice.GetValue(ID); }
int AuctionedItem::WorldAuctionBidPrice() const { return sWorldAuctionBidPrice.GetValue(ID); }
int AuctionedItem::WorldAuctionBuyPrice() const { return sWorldAuctionBuyPrice.GetValue(ID); }
int AuctionedItem::GuildAuctionBidMaxPrice() const { return sGuildAuctionBidMaxPrice.GetValue(ID); }

uint16_t ItemDataItem::LimitMaxLevel() const { return sLimitMaxLevel.GetValue(ID); }
std::string ItemDataItem::EffectID() const { return sEffectID.GetValue(ID); }
std::string ItemDataItem::EffectValue1() const { return sEffectValue1.GetValue(ID); }
std::string ItemDataItem::EffectValue2() const { return sEffectValue2.GetValue(ID); }

uint8_t EquipDataItem::ItemType() const { return sItemType.GetValue(ID); }
int EquipDataItem::IsUse() const { return sIsUse.GetValue(ID); }
uint8_t EquipDataItem::IsSell() const { return sIsSell.GetValue(ID); }
// The value is that of the Random column, passed on unchanged.
uint8_t EquipDataItem::CantBaptize() const { return sRandom.GetValue(ID); }

void ItemData::Init() {
    // Has to come before the equipment: loading the items empties the auction columns, and in the
    // other order it would wipe out what the equipment had put there.
    ItemFile().Marks(itemLoaded).Load();
    EquipmentFile().Marks(equipmentLoaded).Load();
    // Grouped by type first, so that a script can ask for all medicines of a type. The price is
    // that a search by item ID has to go through the types.
    TableFile<MedicineItem>("medicine_item")
        .Marks(medicineLoaded)
        .Column(&MedicineItem::itemId, "ID")
        .Column(&MedicineItem::type, "Type")
        .IntoNested(mMedicineDic, &MedicineItem::type, &MedicineItem::itemId, OnRepeat::Reject)
        .Load();
    TableFile<EquipStarDataItem>("equip_star")
        .Marks(equipStar)
        .Column(&EquipStarDataItem::ID, "ID")
        .Column(&EquipStarDataItem::RandomEntryProb, "RandomEntryProb")
        .Into(mEquipStarDic, &EquipStarDataItem::ID, OnRepeat::Replace)
        .Load();
}

Shared<ItemDataItem> ItemData::GetItem(int64_t itemId) { return mItemDic.Get(itemId); }

// Neither value is a key, so this walks the items and returns the first match in the order of the
// map; several items may fit.
Shared<ItemDataItem> ItemData::GetItemByItemTypeAndLevel(int itemType, int level) {
    return FirstRow(mItemDic, [=](const ItemDataItem& row) { return row.ItemType == itemType && row.Level == level; });
}

// The outer key is the type, which the caller does not give, so each inner map is asked in turn
// until one has the item.
bool ItemData::IsMedicineItem(int64_t itemId) {
    return std::ranges::any_of(mMedicineDic, [=](const auto& type) { return type.second->Contains(itemId); });
}

LuaTable ItemData::GetMedicineItemByLuaTable(int type) {
    const auto medicines = mMedicineDic.Get(type);
    // An unknown type gives null here, not an empty array, so the caller has to check.
    return medicines ? ToScriptArray(medicines->Values()) : nullptr;
}

Shared<EquipDataItem> ItemData::GetEquip(int64_t equipId) { return mEquipDic.Get(equipId); }

std::string ItemData::GetEquipStarEffect(int64_t equipId, int star) {
    const Shared<EquipDataItem> equip = GetEquip(equipId);
    // Unknown equipment gives the empty string, so callers need no check for null.
    return equip ? equip->StarEffect.Get(star) : "";
}

// The result follows from the enchant level and the job: job 1 gets mEffect3, job 2 mEffect1, job
// 3 mEffect2 and job 4 mEffect4. A level without an entry gives the empty string.
std::string ItemData::GetEquipEffect(int64_t, int enchantLevel, int job) {
    const Shared<EquipmentEnchant> enchant = EquipmentData::GetEquipmentEnchant(enchantLevel);
    if (!enchant) return "";
    // The columns are not in the order of the jobs.
    return List<std::string>{enchant->mEffect3, enchant->mEffect1, enchant->mEffect2, enchant->mEffect4}.Get(job - 1);
}

// The column holds one piece for each star, separated by commas, and stars count from 1: with
// "7,8,9", star 2 gives "8".
std::string ItemData::RandomPropId(int64_t itemId, int star) {
    return Split(FieldOf(mEquipStarDic.Get(itemId), &EquipStarDataItem::RandomEntryProb), ',').Get(star - 1);
}

// Searches all items, not mAuctionItemList, so a matching row is returned whatever its Auction
// column says.
RowList<ItemDataItem> ItemData::GetItemListByAuctionType(int mainType, int subType, int minType) {
    return RowsWhere(mItemDic, InGenre(mainType, subType, minType));
}

// Leaves the third level open, so the result covers every MinType of the sub type.
RowList<ItemDataItem> ItemData::GetPmItemListByAuctionType(int mainType, int subType) {
    return RowsWhere(mItemDic, InGenre(mainType, subType));
}

// The genre decides which columns of the equipment are compared, so it has to be looked up first;
// a main type that has no genre gives an empty list.
RowList<EquipDataItem> ItemData::GetEquipListBySuctionType(int mainType, int subType, int minType) {
    const Shared<AuctionGenreInfo> genre = AuctionData::GetGenreInfo(AuctionData::kMainGenre, mainType);
    if (!genre) return {};
    // An ordinary genre is matched against the side columns, as for items.
    if (genre->Uncommon == 0) return RowsWhere(mEquipDic, InGenre(mainType, subType, minType));
    // Any other genre is matched against the row's own three Uncommon fields. The same piece can
    // thus be found under its ordinary genre and under an uncommon one, with different numbers.
    return RowsWhere(mEquipDic, [=](const EquipDataItem& row) {
        return row.UncommonMainTypeID == mainType && row.UncommonSubType == subType && row.UncommonMinType == minType;
    });
}

// Does not look at the genre's Uncommon flag, unlike the method above: the ordinary columns are
// compared in every case.
RowList<EquipDataItem> ItemData::GetPmEquipListByAuctionType(int mainType, int subType) {
    return RowsWhere(mEquipDic, InGenre(mainType, subType));
}

}  // namespace kage
