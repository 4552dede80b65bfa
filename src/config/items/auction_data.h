// The auction house: its tree of genres, its levels and sales, and the document that describes a piece on offer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct AuctionGenreInfo {
    // The genre's depth in the tree, from 1 to 3, which says which of the next three fields is its id.
    int Type = 0;
    int MainTypeID = 0;
    int SubType = 0;
    int MinType = 0;
    std::string Name;
    std::string Icon;
    List<int> Parent;
    int16_t Order = 0;
    uint8_t ShowInPresell = 0;
    uint8_t ShowInPaimai = 0;
    uint8_t Uncommon = 0;
    std::string Filter;

    int CompareTo(Shared<AuctionGenreInfo> other) const;
};

struct AuctionLevelInfo {
    int Level = 0;
    std::string Name;
    int TotalNum = 0;
    int TotalMoney = 0;
    int Count = 0;
};

struct AuctionDescInfo {
    int ID = 0;
    std::string Name;
    std::string StartTime;
    std::string GuildSellTime;
    std::string WorldSellTime;
    std::string LastFenHongTime;
    List<int64_t> ItemList;
    int Order = 0;

    int CompareTo(Shared<AuctionDescInfo> other) const;
};

struct AuctionEquipRandomPropInfo {
    int Row = 0;
    int64_t PropColID = 0;
    int PropID = 0;
    std::optional<std::string> PropName;
    double PropValue = 0;
};

struct AuctionEquipDescInfo {
    int64_t ConfigID = 0;
    int Amount = 0;
    int EquipType = 0;
    int Job = 0;
    int64_t PropPack = 0;
    int EquipStar = 0;
    int EquipPower = 0;
    int64_t SuitProp = 0;
    int RandomPropPower = 0;
    int EquipDefaultStar = 0;
    RowList<AuctionEquipRandomPropInfo> RandomPropList;
};

class AuctionData : public IConfigData {
public:
    static constexpr int kMainGenre = 1;
    static constexpr int kSubGenre = 2;
    static constexpr int kMinorGenre = 3;

    // Puts new lists in place, so whoever holds an old one keeps its rows.
    void Clear() override;

    // These two are sorted by Order.
    static RowList<AuctionGenreInfo> GetGenreByType(int type);
    static RowList<AuctionGenreInfo> GetChildGenre(int type, int id);
    static Shared<AuctionGenreInfo> GetGenreInfo(int type, int id);
    static Shared<AuctionLevelInfo> GetLevelInfo(int level);

    // Nothing unless the text has a "Table" with a "Row". Throws FormatError for a closing tag too many.
    static Shared<AuctionEquipDescInfo> ParseAuctionEquipProp(std::optional<std::string_view> text);

    static inline Shared<RowList<AuctionGenreInfo>> mAuctionGenreList = MakeShared<RowList<AuctionGenreInfo>>();
    static inline Shared<RowList<AuctionLevelInfo>> mAuctionLevelList = MakeShared<RowList<AuctionLevelInfo>>();
    // Sorted by Order.
    static inline Shared<RowList<AuctionDescInfo>> mAuctionDescList = MakeShared<RowList<AuctionDescInfo>>();

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
