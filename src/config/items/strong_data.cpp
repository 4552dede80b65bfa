/*
 * Loads the tables of the strength guide into the static maps of StrongData and answers lookups on
 * them. Declare lists the files; two of them are flat, and two hold trees whose every row is read
 * several times, once for each depth of the tree. The getters are static and read the shared maps,
 * so they have rows to find only after a load. Level and power are matched by interval, the rest
 * by key.
 */
#include "config/items/strong_data.h"

#include "config/core/table.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<StrongData> kStaged;

// The first row whose key is an interval that holds the value.
template <class Row>
Shared<Row> FindBand(const RowMap<std::string, Row>& bands, int64_t value) {
    // Bands are tried in the map's order, so where two intervals overlap the earlier one wins.
    for (const auto& [interval, row] : bands) {
        const Pieces ends(interval, ',');
        // The count is tested first, so that the second end is asked for only when it exists. The
        // ends widen to int64_t for the comparison, so a large power is not cut short. With
        // "10,19" the values 10 and 19 match and 20 does not.
        if (ends.Count() >= 2 && ends.Number<int>(0) <= value && value <= ends.Number<int>(1)) return row;
    }
    return nullptr;
}

// In both of these files a row is a leaf of a tree, and the first row of a branch describes that branch too.

TableFile<StrongEvaluationItem> PowerLevelFile() {
    using Band = StrongEvaluationItem;
    using Rating = StrongEvaluationChildItem;
    // This reader has no Into: it only turns a node that the band's reader is already visiting
    // into a rating.
    const auto ratings = TableFile<Rating>("strong_power_level")
                             .Column(&Rating::PowerEvaluation, "PowerEvaluation")
                             .Column(&Rating::PowerInterval, "PowerInterval")
                             .Column(&Rating::RecommendPower, "RecommendPower");
    return TableFile<Band>("strong_power_level")
        .Column(&Band::ID, "ID")
        .Column(&Band::LevelInterval, "LevelInterval")
        .Into(StrongData::mStrongEvaluationItemDic, &Band::LevelInterval, OnRepeat::KeepFirst)
        .Each([ratings](const Shared<Band>& row, const BinXmlNode& node) {
            // A repeated level interval keeps its first band, so `row` may not be the one in the
            // map. Fetching the band by key makes the ratings of all its rows gather in one place.
            const Shared<Band> band = StrongData::mStrongEvaluationItemDic.At(row->LevelInterval);
            const Shared<Rating> rating = ratings.ReadRow(node);
            band->mStrongEvaluationChildItemDic.Set(rating->PowerInterval, rating);
        });
}

TableFile<StrongStrategyItem> StrategyFile() {
    using Type = StrongStrategyItem;
    using SubType = StrongStrategySubItem;
    // The two deeper levels of the tree are read from the same node as the type, each with its own
    // columns.
    const auto subTypes =
        TableFile<SubType>("strong_strategy").Column(&SubType::SubType, "SubType").Column(&SubType::Decs2, "Decs2");
    const auto strategies = TableFile<StrategyItem>("strong_strategy")
                                .Column(&StrategyItem::ID, "ID")
                                .Column(&StrategyItem::linkID, "linkID")
                                .Column(&StrategyItem::Star, "Star")
                                .Column(&StrategyItem::ItemID, "ItemID");
    return TableFile<Type>("strong_strategy")
        .Column(&Type::Type, "Type")
        .Column(&Type::Decs1, "Decs1")
        .Into(StrongData::mStrongStrategyItemDic, &Type::Type, OnRepeat::KeepFirst)
        .Each([subTypes, strategies](const Shared<Type>& row, const BinXmlNode& node) {
            const Shared<Type> type = StrongData::mStrongStrategyItemDic.At(row->Type);
            // This is a reference into the map, so the assignment below fills the map's own slot.
            // Three rows with Type 1 and SubType 2 end as one type, one sub type and a list of
            // three strategies.
            Shared<SubType>& subType = type->mStrongStrategySubItemDic[node.GetIntValue("SubType")];
            if (!subType) subType = subTypes.ReadRow(node);
            subType->mStrategyItemList.Add(strategies.ReadRow(node));
        });
}

}  // namespace

void StrongData::Declare(Table& table) const {
    table.Add(PowerLevelFile());
    table.File<StrongPowerStr>("strong_power_str")
        .Column(&StrongPowerStr::ID, "ID")
        .Column(&StrongPowerStr::PowerStr, "PowerStr")
        .Into(mStrongPowerStrDic, &StrongPowerStr::ID, OnRepeat::Replace);
    // The key is Type and not ID, which is why GetStrongTypeItem takes a type.
    table.File<StrongTypeItem>("strong_type")
        .Column(&StrongTypeItem::ID, "ID")
        .Column(&StrongTypeItem::Type, "Type")
        .Column(&StrongTypeItem::linkId, "linkId")
        .Column(&StrongTypeItem::UnLockId, "UnLockId")
        .Into(mStrongTypeItemDic, &StrongTypeItem::Type, OnRepeat::Replace);
    table.Add(StrategyFile());
}

std::string StrongData::GetStrongEvaluationItemDicKey(int level) {
    return FieldOf(FindBand(mStrongEvaluationItemDic, level), &StrongEvaluationItem::LevelInterval);
}

Shared<StrongEvaluationChildItem> StrongData::GetEvaluationLevel(int level, int64_t power) {
    // The lookup has two steps, level first and then power inside that band. A level outside all
    // bands ends it with null.
    const Shared<StrongEvaluationItem> band = FindBand(mStrongEvaluationItemDic, level);
    return band ? FindBand(band->mStrongEvaluationChildItemDic, power) : nullptr;
}

Shared<StrongEvaluationChildItem> StrongData::GetStrongPowerByID(int level, int position) {
    const Shared<StrongEvaluationItem> band = FindBand(mStrongEvaluationItemDic, level);
    // Positions count from 1 and the list from 0, so position 1 reads index 0. The order is that
    // of the band's map, not of the power itself.
    return band ? band->mStrongEvaluationChildItemDic.Values().Get(position - 1) : nullptr;
}

std::string StrongData::GetStrongPowerDec(int id) {
    return FieldOf(mStrongPowerStrDic.Get(id), &StrongPowerStr::PowerStr);
}
int StrongData::GetStrongPowerID(int id) { return FieldOf(mStrongPowerStrDic.Get(id), &StrongPowerStr::ID); }
Shared<StrongTypeItem> StrongData::GetStrongTypeItem(int type) { return mStrongTypeItemDic.Get(type); }

Shared<StrongStrategySubItem> StrongData::GetStrongStrategySubItem(int type, int subType) {
    const Shared<StrongStrategyItem> strategies = mStrongStrategyItemDic.Get(type);
    // An unknown type has no sub map to search, so it gives null before the second lookup.
    return strategies ? strategies->mStrongStrategySubItemDic.Get(subType) : nullptr;
}

}  // namespace kage
