#include "config/items/magatama_data.h"

#include "config/core/table.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<MagatamaData> kStaged;

constexpr int kSlotCount = 4;
constexpr int kLongestChain = 21;
constexpr int64_t kEndOfChain = -1;

TableFile<MagatamaPosTypeData> PositionTypeFile() {
    using Row = MagatamaPosTypeData;
    return TableFile<Row>("magatama_pos_types")
        .Column(&Row::ID, "ID")
        .Column(&Row::Select, "Select")
        .Column(&Row::SelectList, "Select", ListOf<int>(',', Empty::SkipPieces))
        .Into(MagatamaData::mMagatamaPosTypeDataList, &Row::ID, OnRepeat::Replace);
}

// A slot is written "type_limit".
std::string SlotType(std::string_view slot) { return std::string(Pieces(slot, '_')[0]); }
int SlotLimit(std::string_view slot) { return ReadStrictly<int>(Pieces(slot, '_')[1]); }

}  // namespace

void MagatamaData::Declare(Table& table) const {
    const Parser<int> strict = Strict<int>();
    table.File<MagatamaItem>("magatama")
        .Column(&MagatamaItem::ID, "Id", strict)
        .Column(&MagatamaItem::SubType, "SubType", strict)
        .Column(&MagatamaItem::IconPath, "IconPath")
        .Column(&MagatamaItem::NextID, "NextMagatamaId", strict)
        .Column(&MagatamaItem::EquipLimitLevel, "EquipLimitLevel", strict)
        .Column(&MagatamaItem::Level, "MagatamaLevel", strict)
        .Column(&MagatamaItem::NameId, "Name")
        .Column(&MagatamaItem::PropId, "BasicProp")
        .Column(&MagatamaItem::Desc, "Desc")
        .Into(mDataDic, &MagatamaItem::ID, OnRepeat::Replace)
        .After([] { _magatamaTypes = MakeShared<List<int>>(); });
    table.File<MagatamaPosItem>("magatama_equip_pos")
        .Column(&MagatamaPosItem::ID, "ID", strict)
        .Numbered(&MagatamaPosItem::Types, "PosData", kSlotCount, Parse(SlotType))
        .Numbered(&MagatamaPosItem::Limits, "PosData", kSlotCount, Parse(SlotLimit))
        .Into(mPosDataDic, &MagatamaPosItem::ID, OnRepeat::Replace)
        .KeptOnClear();
    table.File<MagatamaCostItem>("magatama_compose")
        .Column(&MagatamaCostItem::ID, "ID")
        .Column(&MagatamaCostItem::Level, "Level", strict)
        .Column(&MagatamaCostItem::CostType, "CostType", strict)
        .Column(&MagatamaCostItem::CostCoin, "CostCoin", strict)
        .Column(&MagatamaCostItem::CostMaNum, "CostMaNum", strict)
        .Column(&MagatamaCostItem::RoleLevel, "RoleLevel", strict)
        .Into(mCostDataDic, &MagatamaCostItem::Level, OnRepeat::Replace)
        .KeptOnClear();
    table.Add(PositionTypeFile());
}

void MagatamaData::Clear() {
    IConfigData::Clear();
    if (_magatamaTypes) _magatamaTypes->Clear();
}

void MagatamaData::LoadMagatamaPosTypesDataComplete(const Any& asset, const Any&) { PositionTypeFile().Read(asset); }

Shared<MagatamaItem> MagatamaData::GetMagatamaData(int64_t id) { return mDataDic.Get(id); }

RowList<MagatamaItem> MagatamaData::GetMagatamaDataByType(int type) {
    const List<int> subTypes = FieldOf(GetPosTypeData(type), &MagatamaPosTypeData::SelectList);
    return RowsWhere(mDataDic,
                     [&](const MagatamaItem& row) { return row.Level == 0 && subTypes.Contains(row.SubType); });
}

Shared<MagatamaItem> MagatamaData::GetMagatamaDataFirstSubType(int subType) {
    return FirstRow(mDataDic, [=](const MagatamaItem& row) { return row.SubType == subType && row.Level == 1; });
}

RowList<MagatamaItem> MagatamaData::GetMagatamaDataBySubType(int subType) {
    RowList<MagatamaItem> chain;
    Shared<MagatamaItem> jewel = GetMagatamaDataFirstSubType(subType);
    while (jewel && chain.Count() < kLongestChain) {
        chain.Add(jewel);
        jewel = jewel->NextID == kEndOfChain ? nullptr : GetMagatamaData(jewel->NextID);
    }
    return chain;
}

Shared<MagatamaPosTypeData> MagatamaData::GetPosTypeData(int type) { return mMagatamaPosTypeDataList.Get(type); }
Shared<MagatamaPosItem> MagatamaData::GetPosData(int id) { return mPosDataDic.Get(id); }
Shared<MagatamaCostItem> MagatamaData::GetCostLevelData(int level) { return mCostDataDic.Get(level); }
RowList<MagatamaCostItem> MagatamaData::GetCostLevelList() { return mCostDataDic.Values(); }

}  // namespace kage
