/*
 * Loads the auction tables into static lists, answers lookups on them, and reads the XML text that
 * describes a piece of equipment on offer. Declare binds table columns to row fields and names the
 * list each table fills; the getters read through the same static pointers, which Clear swaps for
 * new lists. GetChildGenre narrows what GetGenreByType has selected and sorted.
 * ParseAuctionEquipProp touches none of this state and builds its result from the text alone.
 */
#include "config/items/auction_data.h"

#include "config/core/loose_xml.h"
#include "config/core/table.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<AuctionData> kStaged;

// What a "Row" of the equipment document describes.
enum class RowKind { Item, Record };

constexpr auto kByOrder = [](const auto& a, const auto& b) { return a->Order < b->Order; };

// Gives -1, 0 or 1, and 1 against a null row, so that any row ranks after null. Orders 3 and 5
// give 0 - 1 = -1. Subtracting the comparisons rather than the orders cannot overflow.
template <class Row>
int CompareOrder(const Row& row, const Shared<Row>& other) {
    return other ? (row.Order > other->Order) - (row.Order < other->Order) : 1;
}

TableFile<AuctionEquipDescInfo> EquipAttributes() {
    using Row = AuctionEquipDescInfo;
    return TableFile<Row>("Row")
        .Column(&Row::ConfigID, "Cfg")
        .Column(&Row::Amount, "Amount")
        .Column(&Row::EquipType, "EquipType")
        .Column(&Row::Job, "Job")
        .Column(&Row::PropPack, "PropPack")
        .Column(&Row::EquipStar, "EquipStar")
        .Column(&Row::EquipPower, "EquipPower")
        .Column(&Row::SuitProp, "SuitProp")
        .Column(&Row::RandomPropPower, "RandomPropPower")
        .Column(&Row::EquipDefaultStar, "EquipDefaultStar");
}

Shared<AuctionEquipRandomPropInfo> ReadRandomProp(const BinXmlNode& row) {
    const auto prop = MakeShared<AuctionEquipRandomPropInfo>();
    prop->Row = row.GetIntValue("Row");
    // Only a cell of exactly four pieces is read: "7,3,Attack,1.5" gives column 7, property 3, the
    // name "Attack" and the value 1.5. With any other count the property keeps its defaults and a
    // PropName without a value, but is still returned and so still listed.
    if (const Pieces cells(row.GetValue("Value").value_or(""), ','); cells.Count() == 4) {
        prop->PropColID = cells.Number<int64_t>(0);
        prop->PropID = cells.Number<int>(1);
        prop->PropName = cells[2];
        prop->PropValue = cells.Number<double>(3);
    }
    return prop;
}

}  // namespace

int AuctionGenreInfo::CompareTo(Shared<AuctionGenreInfo> other) const { return CompareOrder(*this, other); }
int AuctionDescInfo::CompareTo(Shared<AuctionDescInfo> other) const { return CompareOrder(*this, other); }

void AuctionData::Declare(Table& table) const {
    table.File<AuctionGenreInfo>("auction_genre")
        .Column(&AuctionGenreInfo::Type, "Type")
        .Column(&AuctionGenreInfo::MainTypeID, "MainTypeID")
        .Column(&AuctionGenreInfo::SubType, "SubType")
        .Column(&AuctionGenreInfo::MinType, "MinType")
        .Column(&AuctionGenreInfo::Name, "Name")
        .Column(&AuctionGenreInfo::Icon, "Icon")
        .Column(&AuctionGenreInfo::Parent, "Parent", ListOf<int>(',', Empty::OnePiece))
        .Column(&AuctionGenreInfo::Order, "Order")
        .Column(&AuctionGenreInfo::ShowInPresell, "ShowInPresell")
        .Column(&AuctionGenreInfo::ShowInPaimai, "ShowInPaimai")
        .Column(&AuctionGenreInfo::Uncommon, "Uncommon")
        .Column(&AuctionGenreInfo::Filter, "Filter")
        .Into(*mAuctionGenreList);
    table.File<AuctionLevelInfo>("auction_level")
        .Column(&AuctionLevelInfo::Level, "Level")
        .Column(&AuctionLevelInfo::Name, "Name")
        .Column(&AuctionLevelInfo::TotalNum, "TotalNum")
        .Column(&AuctionLevelInfo::TotalMoney, "TotalMoney")
        .Column(&AuctionLevelInfo::Count, "Count")
        .Into(*mAuctionLevelList);
    // The sort names the static list instead of capturing it, so it works on whichever list is
    // current when it runs. The genres get no such step; GetGenreByType sorts its selection at
    // each call.
    table.File<AuctionDescInfo>("auction_desc")
        .Column(&AuctionDescInfo::ID, "ID")
        .Column(&AuctionDescInfo::Name, "Name")
        .Column(&AuctionDescInfo::StartTime, "StartTime")
        .Column(&AuctionDescInfo::GuildSellTime, "GuildSellTime")
        .Column(&AuctionDescInfo::WorldSellTime, "WorldSellTime")
        .Column(&AuctionDescInfo::LastFenHongTime, "LastFenHongTime")
        .Column(&AuctionDescInfo::ItemList, "ItemList", ListOf<int64_t>(',', Empty::OnePiece))
        .Column(&AuctionDescInfo::Order, "Order")
        .Into(*mAuctionDescList)
        .After([] { mAuctionDescList->Sort(kByOrder); });
}

void AuctionData::Clear() {
    mAuctionGenreList = MakeShared<RowList<AuctionGenreInfo>>();
    mAuctionLevelList = MakeShared<RowList<AuctionLevelInfo>>();
    mAuctionDescList = MakeShared<RowList<AuctionDescInfo>>();
    IConfigData::Clear();
}

RowList<AuctionGenreInfo> AuctionData::GetGenreByType(int type) {
    RowList<AuctionGenreInfo> genres = RowsWith(*mAuctionGenreList, &AuctionGenreInfo::Type, type);
    genres.Sort(kByOrder);
    return genres;
}

// The type is the depth of the children, not of the parent: type 2 with id 10 gives the
// second-level genres whose Parent holds 10. A genre that lists "10,12" is found under both.
RowList<AuctionGenreInfo> AuctionData::GetChildGenre(int type, int id) {
    return RowsWhere(GetGenreByType(type), [id](const AuctionGenreInfo& genre) { return genre.Parent.Contains(id); });
}

// The type decides which field the id is compared with: type 2 and id 5 need SubType 5, whatever
// MainTypeID says. A type outside 1 to 3 matches no row.
Shared<AuctionGenreInfo> AuctionData::GetGenreInfo(int type, int id) {
    return FirstRow(*mAuctionGenreList, [=](const AuctionGenreInfo& genre) {
        return genre.Type == type &&
               ((type == kMainGenre && genre.MainTypeID == id) || (type == kSubGenre && genre.SubType == id) ||
                (type == kMinorGenre && genre.MinType == id));
    });
}

Shared<AuctionLevelInfo> AuctionData::GetLevelInfo(int level) {
    return FirstWith(*mAuctionLevelList, &AuctionLevelInfo::Level, level);
}

Shared<AuctionEquipDescInfo> AuctionData::ParseAuctionEquipProp(std::optional<std::string_view> text) {
    const XmlElement document = ParseLooseXml(text.value_or(""));
    const XmlElement* table = document.Child("Table");
    if (!table || !table->Child("Row")) return nullptr;

    const auto equip = MakeShared<AuctionEquipDescInfo>();
    // The path starts at "Table" because the document is made from that element, not from the one
    // around it.
    for (const BinXmlNode& row : BinXml::FromXml(*table)->docNode.Select("Table/Row")) {
        // The number follows the order of RowKind: 0 is the item's own attributes and 1 a record.
        // Any other number matches neither branch, and its row is passed over.
        const RowKind kind{row.GetIntValue("ID")};
        if (kind == RowKind::Item) {
            EquipAttributes().ReadInto(equip, row);
        } else if (kind == RowKind::Record && row.GetValue("Rec") == "equip_random_prop_rec") {
            equip->RandomPropList.Add(ReadRandomProp(row));
        }
    }
    // Comes back with default fields if none of the rows was of a known kind, so a result that is
    // not null does not prove that attributes were read.
    return equip;
}

}  // namespace kage
