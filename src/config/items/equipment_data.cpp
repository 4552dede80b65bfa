/*
 * Answers questions about improving equipment from the static maps and lists of EquipmentData,
 * which the class's Declare fills. Most getters look up a row by its key; the others search level
 * bands, or combine a suit's pieces with what ItemData says of each. Composite cells such as a
 * suit's pieces are parsed when a getter first asks for them. Lookups depend on the tables having
 * been loaded, and a missing row generally shows as a null result or a default value.
 */
#include "config/items/equipment_data.h"

#include "base/numbers.h"
#include "config/core/script_array.h"
#include "config/items/item_data.h"

namespace kage {
namespace {

// Callers' `type` numbers are cast straight to this, so the order must stay: 1 armour, 2 weapon, 3
// jewelry.
enum class PieceClass { None, Armour, Weapon, Jewelry };

// The two range tests rely on the order of EquipType: a part added between helmet and shoes counts
// as armour at once.
PieceClass ClassOf(EquipType part) {
    using enum EquipType;
    if (part >= Equip_Type_Helmet && part <= Equip_Type_Shoes) return PieceClass::Armour;
    if (part >= Equip_Type_Necklace && part <= Equip_Type_Ring) return PieceClass::Jewelry;
    if (part == Equip_Type_OffHand || part == Equip_Type_Weapon) return PieceClass::Weapon;
    return PieceClass::None;
}

List<int64_t> MakeablePieces(int64_t suitId, PieceClass wanted) {
    const Shared<EquipmentSuit> suit = EquipmentData::GetEquipmentSuit(suitId);
    // Without the test for None, a type of 0 would collect the pieces that ClassOf cannot place.
    if (!suit || wanted == PieceClass::None) return {};
    return suit->equip_id()->Where([wanted](int64_t id) {
        const Shared<EquipDataItem> piece = ItemData::GetEquip(id);
        return piece && piece->CanMake && ClassOf(EquipType(piece->EquipType)) == wanted;
    });
}

// The index of the tier that the level has reached, or -1.
int TierOf(int level) {
    // Compares neighbours, so the tiers must stand in rising order; nothing here sorts them. With
    // tiers at 10, 20 and 30, level 9 gives -1, 20 still gives index 0, 21 gives 1, and 45 gives
    // 2, as the last tier has no upper bound.
    const RowList<EquipmentStrSuit>& tiers = EquipmentData::mStrSuitList;
    for (int index = 0; index < tiers.Count(); ++index) {
        const Shared<EquipmentStrSuit> next = tiers.Get(index + 1);
        if (tiers[index]->level <= level && (!next || level <= next->level)) return index;
    }
    return -1;
}

Shared<EquipmentBaptize> FindBaptism(int part, int level, int star) {
    const Shared<RowList<EquipmentBaptize>> bands = FindNested(EquipmentData::mBaptizeDic, part, star);
    if (!bands) return nullptr;
    return FirstRow(*bands,
                    [=](const EquipmentBaptize& row) { return row.min_level <= level && level <= row.max_level; });
}

}  // namespace

// Loading only ever raises mEnchantStageNum. Without the reset, a 5 from earlier rows would
// outlast a new table whose highest stage is 3.
void EquipmentData::Clear() {
    IConfigData::Clear();
    mEnchantStageNum = 0;
}

Shared<EquipmentStrengthen> EquipmentData::GetEquipmentStrengthen(uint8_t equipType, int16_t strLevel) {
    return FindNested(mStrengthenDic, equipType, strLevel);
}

bool EquipmentData::IsBreakStrengthen(uint8_t equipType, int16_t strLevel) {
    return FieldOf(GetEquipmentStrengthen(equipType, strLevel), &EquipmentStrengthen::is_break);
}

// Jobs count from 1 and the packs from 0. The text is empty if the row is missing or its cell did
// not hold four packs.
std::string EquipmentData::GetStrengthenPack(uint8_t equipType, int16_t strLevel, int job) {
    const auto packs = FieldOf(GetEquipmentStrengthen(equipType, strLevel), &EquipmentStrengthen::job_pack);
    return packs ? packs->Get(job - 1) : "";
}

// Takes one off for each breakthrough level reached: with breakthroughs at 11 and 22, level 25
// shows as 23. A part without rows gives 0, not the level passed in.
int EquipmentData::GetClientStrengthenLevel(uint8_t equipType, int16_t strLevel) {
    const auto levels = mStrengthenDic.Get(equipType);
    if (!levels) return 0;
    for (const auto& [level, row] : *levels) {
        if (row->is_break && level <= strLevel) --strLevel;
    }
    return strLevel;
}

int EquipmentData::GetStrengthenRate(int level) {
    // Rounding off the binary error first keeps 0.29 from becoming 28.
    return Truncate(RoundHalfAway(mStrengthenRateDic.Get(level) * 100, 9));
}

LuaTable EquipmentData::GetAllSuitByLuaTable() { return ToScriptArray(mSuitDic.Values()); }
Shared<EquipmentSuit> EquipmentData::GetEquipmentSuit(int64_t id) { return mSuitDic.Get(id); }
int EquipmentData::GetSuitEquipCount(int64_t id, int type) { return MakeablePieces(id, PieceClass(type)).Count(); }

// The index counts the pieces that pass the filter, not those of the suit: if the first of three
// armour pieces cannot be made, index 0 is the second. It runs below what GetSuitEquipCount gives
// for the same id and type.
int64_t EquipmentData::GetSuitEquipId(int64_t id, int index, int type) {
    return MakeablePieces(id, PieceClass(type)).Get(index);
}

Shared<EquipmentStrSuit> EquipmentData::GetEquipmentStrSuitPack(int level) { return mStrSuitList.Get(TierOf(level)); }

// With tiers at 10, 20 and 30, level 5 gives the tier of 10, level 10 that of 20, and level 20
// also that of 20, since TierOf still puts it in the first.
Shared<EquipmentStrSuit> EquipmentData::GetEquipmentNextStrSuitPack(int level) {
    const Shared<EquipmentStrSuit> first = mStrSuitList.Get(0);
    return first && level < first->level ? first : mStrSuitList.Get(TierOf(level) + 1);
}

Shared<EquipmentProduce> EquipmentData::GetEquipmentProduce(int64_t id) { return mProduceDic.Get(id); }
Shared<EquipmentEntry> EquipmentData::GetEquippmentEntry(int64_t id) { return mEntryDic.Get(id); }

Shared<PropRange> EquipmentData::GetEquipmentEntryRange(int64_t id, int prop_id) {
    const Shared<EquipmentEntry> entry = GetEquippmentEntry(id);
    return entry ? entry->prop_range()->Get(prop_id) : nullptr;
}

bool EquipmentData::IsExistProp(Shared<EquipmentEntry> entry, int prop_id) {
    return entry && entry->prop_range()->Contains(prop_id);
}

// Null means that no band fits the part, star and level. A band whose cost text cannot be read
// gives a cost of id 0 and count 0 instead.
Shared<CostMaterial> EquipmentData::GetEquipmentBaptizeMaterial(int part, int level, int star, bool is_value) {
    const Shared<EquipmentBaptize> baptism = FindBaptism(part, level, star);
    if (!baptism) return nullptr;
    return is_value ? baptism->cost() : baptism->cost_entry();
}

int EquipmentData::GetBaptizeMaxLock(int part, int level, int star) {
    return FieldOf(FindBaptism(part, level, star), &EquipmentBaptize::max_lock);
}

Shared<EquipmentBaptizeLock> EquipmentData::GetBaptizeLock(int lockNum) { return mBaptizeLockDic.Get(lockNum); }
Shared<EquipmentProp> EquipmentData::GetEquipmentPropInfo(int id) { return mPropDic.Get(id); }

// A name without "Add" is used whole, since substr then runs to the end. The weight falls back to
// 1 both for an unknown property and for a name without a weight row.
float EquipmentData::GetEquipWeight(int prop_id) {
    const Shared<EquipmentProp> prop = GetEquipmentPropInfo(prop_id);
    if (!prop) return 1;
    // "AttackAdd" weighs what "Attack" does.
    const std::string key = prop->name.substr(0, prop->name.rfind("Add"));
    return FieldOf(mEquipWeightDataDic.Get(key), &EquipWeightData::mWeight_A, 1);
}

Shared<EquipmentEnchant> EquipmentData::GetEquipmentEnchant(int level) { return mEnchantDic.Get(level); }

std::string EquipmentData::GetEquipmentStagePack(int stage) {
    return FieldOf(FirstWith(mEnchantDic, &EquipmentEnchant::mStageLevel, stage), &EquipmentEnchant::mStagePackId);
}

Shared<EquipmentSmelt> EquipmentData::GetEquipmentSmeltInfo(int level, int star) {
    return FirstRow(mSmeltList, [=](const EquipmentSmelt& row) {
        return row.mMinLevel <= level && level <= row.mMaxLevel && row.mMinStar <= star && star <= row.mMaxStar;
    });
}

}  // namespace kage
