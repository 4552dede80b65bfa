// The files of EquipmentData, and the cells that its rows parse at their first use.
#include "config/core/table.h"
#include "config/items/equipment_data.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<EquipmentData> kStaged;

// GetStrengthenPack picks a pack by job number, so a list of any other length is dropped whole.
constexpr int kJobCount = 4;
// Shared by the maps keyed by a plain id. Strengthening rows and baptism locks use Reject instead,
// and the weights use Replace.
constexpr OnRepeat kLogRepeat = OnRepeat::LogInfo("配置id重了啊大哥:{}");

// Builds a reader for one cost: with ':' the text "1001:5" gives id 1001 and count 5. The
// separator is a parameter because the baptism locks write theirs with a comma.
auto Cost(char separator) { return TupleOf(separator, &CostMaterial::id, &CostMaterial::count); }

// Unlike Lazy these leave the text in the row, where scripts read it too.

Shared<CostMaterial> CachedCost(Shared<CostMaterial>& cache, std::string_view text, char separator = ':') {
    // Text that is not a cost is cached as id 0 and count 0, so callers get an object rather than
    // null and the text is not parsed again. The object returned is the cached one itself: a
    // change made through it shows to every later reader of the row.
    if (!cache) Assign(cache, Cost(separator)(text).value_or(CostMaterial()));
    return cache;
}

Shared<RowList<CostMaterial>> CachedCosts(Shared<RowList<CostMaterial>>& cache, std::string_view text) {
    // Splits at commas first and at the colon within each piece: "1001:5,1002:3" gives two costs.
    if (!cache) Assign(cache, ListOf<Shared<CostMaterial>>(',', Cost(':'))(text));
    return cache;
}

template <class T>
Shared<List<T>> CachedList(Shared<List<T>>& cache, std::string_view text) {
    // Names how an empty cell is to be read, which CachedCosts leaves to the default of ListOf;
    // folding the two helpers into one could change what an empty cell yields.
    if (!cache) Assign(cache, ListOf<T>(',', Empty::OnePiece)(text));
    return cache;
}

// "5:10-20:1,6:1.5-2.5:1", of which the third parts are not read.
RowMap<int, PropRange> ParseRanges(std::string_view text) {
    // The text above gives two entries, property 5 from 10 to 20 and property 6 from 1.5 to 2.5.
    RowMap<int, PropRange> ranges;
    for (const std::string_view piece : Pieces(text, ',')) {
        const Pieces parts(piece, ':');
        PropRange range;
        // A piece must have three parts though the last is ignored, so "5:10-20" is skipped. So is
        // one whose middle part is not exactly two numbers. The other pieces still count, and text
        // without a single good piece gives an empty map.
        if (parts.Count() == 3 &&
            ReadTuple(range, parts[1], '-', Arity::Exactly, &PropRange::min_value, &PropRange::max_value)) {
            ranges.TryAdd(parts.Number<int>(0), MakeShared<PropRange>(range));
        }
    }
    return ranges;
}

void DeclareStrengthening(Table& table) {
    using Row = EquipmentStrengthen;
    // The part and the level serve only as keys of the nested map, read straight from their cells;
    // the row has no field for them, so code that holds a row cannot ask it for either.
    // "MoneyUnitCost" fills two fields at once: "1:500" is capital type 1 and count 500.
    table.File<Row>("equip_strengthen")
        .Column(&Row::is_break, "Isbreakout", As<uint8_t>())
        .Split("MoneyUnitCost", ':', &Row::capital_type, &Row::capital_count)
        .Column(&Row::material, "StrAddengthenMaterialID")
        .Column(&Row::job_pack, "StrengthenPack", ListOf<std::string>(',').Then([](List<std::string> packs) {
            // Three packs, say, leave job_pack null, and GetStrengthenPack then answers with an
            // empty text for every job.
            return packs.Count() == kJobCount ? std::optional(packs) : std::nullopt;
        }))
        .IntoNested(EquipmentData::mStrengthenDic, "EquipPart", "StrengLevel", OnRepeat::Reject);
    // Maps a level straight to its rate without a row type. The rate is a fraction, which
    // GetStrengthenRate turns into percent.
    table.File("equip_strengthen_rate")
        .Into(EquipmentData::mStrengthenRateDic, "ID", "StrengthenSuccessRate", kLogRepeat);
    // The last three cells stay text until prop_num, prop_pack and equip_id are first called. The
    // suit's can_make does not affect GetSuitEquipCount, which goes by CanMake of each item.
    table.File<EquipmentSuit>("suit_prop")
        .Column(&EquipmentSuit::id, "ID")
        .Column(&EquipmentSuit::suit_level, "SuitLevel")
        .Column(&EquipmentSuit::can_make, "Make")
        .Column(&EquipmentSuit::job, "Job")
        .Column(&EquipmentSuit::prop_num_str, "SuitPropNum")
        .Column(&EquipmentSuit::prop_pack_str, "SuitPropPack")
        .Column(&EquipmentSuit::part_str, "SuitPart")
        .Into(EquipmentData::mSuitDic, &EquipmentSuit::id, kLogRepeat);
}

void DeclareProduction(Table& table) {
    // "BasicProduceMaterial" may list several costs, which cost_material splits, while
    // "AddProduceMeterial" is read as a single one by add_material.
    table.File<EquipmentProduce>("equip_produce")
        .Column(&EquipmentProduce::id, "ID")
        .Split("MoneyCost", ':', &EquipmentProduce::capital_type, &EquipmentProduce::capital_count)
        .Column(&EquipmentProduce::produce_material_str, "BasicProduceMaterial")
        .Column(&EquipmentProduce::add_material_str, "AddProduceMeterial")
        .Into(EquipmentData::mProduceDic, &EquipmentProduce::id, kLogRepeat);
    table.File<EquipmentEntry>("equip_produce_random")
        .Column(&EquipmentEntry::id, "ID")
        .Column(&EquipmentEntry::star, "EquipStar")
        .Column(&EquipmentEntry::entry_num, "RandomEntryNum")
        .Column(&EquipmentEntry::max_entry_num, "MaxEntryNum")
        .Column(&EquipmentEntry::success_ratio, "BaseSuccessRatio")
        .Column(&EquipmentEntry::add_ratio, "BaseAddEntryRatio")
        .Column(&EquipmentEntry::entry_prop_str, "RandomEntryProp")
        .Into(EquipmentData::mEntryDic, &EquipmentEntry::id, kLogRepeat);
}

void DeclareRandomProperties(Table& table) {
    // Rows are grouped, not stored singly, because one part and star can have several level bands;
    // FindBaptism picks the band within the group.
    table.File<EquipmentBaptize>("equip_prop_random")
        .Column(&EquipmentBaptize::part, "EquipPart")
        .Hook([](EquipmentBaptize& row, const BinXmlNode& node) {
            // Read as 32 bits, so that a bound beyond 16 wraps rather than becoming 0.
            const List<int> band = ListOf<int>('-')(node.GetValue("EquipLevel"));
            // A cell without exactly two numbers leaves both bounds at 0, so the row then fits
            // level 0 alone.
            if (band.Count() != 2) return;
            // The cast keeps the low 16 bits: 70000 becomes 4464, and 40000 becomes -25536.
            row.min_level = static_cast<int16_t>(band[0]);
            row.max_level = static_cast<int16_t>(band[1]);
        })
        .Column(&EquipmentBaptize::star, "EquipStar")
        .Column(&EquipmentBaptize::max_lock, "MaxLockProp", As<uint8_t>())
        .Column(&EquipmentBaptize::material_str, "StrengthenMaterialID")
        .Column(&EquipmentBaptize::material_str2, "EntryMaterialID")
        .IntoNestedGroups(EquipmentData::mBaptizeDic, &EquipmentBaptize::part, &EquipmentBaptize::star);
    // GetEquipWeight derives its key from the name read here, so "RandomEntry" must match an ID of
    // the weight table, apart from an ending "Add". "ValueEntry" counts only above zero: -1 gives
    // false, where a plain conversion to bool would give true.
    table.File<EquipmentProp>("equip_random_sort")
        .Column(&EquipmentProp::id, "ID")
        .Column(&EquipmentProp::is_ratio, "IsRatioEntry", Flag())
        .Column(&EquipmentProp::ratio_reduce, "RandomRatioReduce")
        .Column(&EquipmentProp::sepcial_show, "SpecialShow", Flag())
        .Column(&EquipmentProp::name, "RandomEntry")
        .Column(&EquipmentProp::weight, "RandomRatio")
        .Split("EquipStarRange", '-', &EquipmentProp::min_star, &EquipmentProp::max_star)
        .Column(&EquipmentProp::jipin, "ValueEntry", As<int>().Then([](int value) { return value > 0; }))
        .Column(&EquipmentProp::color, "Color")
        .Into(EquipmentData::mPropDic, &EquipmentProp::id, kLogRepeat);
}

void DeclareEnchantment(Table& table) {
    using Row = EquipmentEnchant;
    table.File<Row>("equip_enchant")
        .Column(&Row::mLevel, "Level")
        .Column(&Row::mSubLevel, "SubmitLevel")
        .Column(&Row::mLimitLevel, "RuleLevel")
        .Column(&Row::mRate, "Rate")
        .Column(&Row::mRateUp, "RateUp")
        .Column(&Row::mDownLevel, "DownLevel")
        .Column(&Row::mStageLevel, "StageLevel")
        .Column(&Row::mLevelPackId, "PackageID1")
        .Column(&Row::mStagePackId, "PackageID2")
        .Column(&Row::mEffect1, "EnchantEffect1")
        .Column(&Row::mEffect2, "EnchantEffect2")
        .Column(&Row::mEffect3, "EnchantEffect3")
        .Column(&Row::mEffect4, "EnchantEffect4")
        .Column(&Row::mEffect5, "EnchantEffect5")
        .Column(&Row::material_str1, "ItemID1")
        .Column(&Row::material_str2, "ItemID2")
        .Into(EquipmentData::mEnchantDic, &Row::mLevel, kLogRepeat)
        .Each([](const Shared<Row>& row) {
            // Keeps a running maximum: stages 1, 1, 2 and 3 leave 3. It starts from the value
            // already there, which is why Clear has to set it back to 0.
            EquipmentData::mEnchantStageNum = std::max(EquipmentData::mEnchantStageNum, row->mStageLevel);
        });
}

}  // namespace

void EquipmentData::Declare(Table& table) const {
    DeclareStrengthening(table);
    DeclareProduction(table);
    DeclareRandomProperties(table);
    DeclareEnchantment(table);
    // "ID" is the level that a tier begins at, not a mere row number. The rows go into a list with
    // no sort step, and TierOf compares neighbours, so the table has to list its levels in rising
    // order.
    table.File<EquipmentStrSuit>("equip_strengthen_suit")
        .Column(&EquipmentStrSuit::level, "ID")
        .Column(&EquipmentStrSuit::pack_id, "EquipStrengthenSuitPack")
        .Into(mStrSuitList);
    // Both ranges are written with a comma, as in "10,20", unlike the dash of the baptism bands
    // and star ranges. GetEquipmentSmeltInfo includes both ends.
    table.File<EquipmentSmelt>("melting_probability")
        .Split("EquipLevel", ',', &EquipmentSmelt::mMinLevel, &EquipmentSmelt::mMaxLevel)
        .Split("EquipStar", ',', &EquipmentSmelt::mMinStar, &EquipmentSmelt::mMaxStar)
        .Column(&EquipmentSmelt::mValue, "MeltingSoulNum")
        .Column(&EquipmentSmelt::mRate, "ProduceProbability")
        .Into(mSmeltList);
    table.File<EquipmentBaptizeLock>("equip_random_lock")
        .At("Object/Property")
        .Column(&EquipmentBaptizeLock::mLockNum, "LockPropNum")
        .Column(&EquipmentBaptizeLock::mCostRatio, "RandItemCostRatio", 1)
        .Column(&EquipmentBaptizeLock::mCostMoney, "LockItemPrice", 99)
        .Column(&EquipmentBaptizeLock::materialCost, "NeedLockItem")
        .Into(mBaptizeLockDic, &EquipmentBaptizeLock::mLockNum, OnRepeat::Reject);
    // The key is a property name such as "Attack", and a later row with the same name takes the
    // place of the earlier one. GetEquipWeight reads Weight_A alone.
    table.File<EquipWeightData>("capacity_weight")
        .Column(&EquipWeightData::mID, "ID")
        .Column(&EquipWeightData::mWeight_A, "Weight_A")
        .Column(&EquipWeightData::mWeight_P, "Weight_P")
        .Column(&EquipWeightData::mDesc, "Desc")
        .Into(mEquipWeightDataDic, &EquipWeightData::mID, OnRepeat::Replace)
        // Merged: a load adds and replaces weights, and only Clear removes them.
        .KeptOnLoad();
}

// This and the accessors below parse once and then answer from the cache in the row. Changing the
// text afterwards has no effect until the matching setter stores null, which makes the next call
// parse again.
Shared<RowList<CostMaterial>> EquipmentStrengthen::cost_material() { return CachedCosts(mCostMaterial, material); }
Shared<List<int>> EquipmentSuit::prop_num() { return CachedList(mPropNum, prop_num_str); }
Shared<List<std::string>> EquipmentSuit::prop_pack() { return CachedList(mPropPack, prop_pack_str); }
Shared<List<int64_t>> EquipmentSuit::equip_id() { return CachedList(mEquipId, part_str); }
Shared<RowList<CostMaterial>> EquipmentProduce::cost_material() {
    return CachedCosts(mCostMaterial, produce_material_str);
}
Shared<CostMaterial> EquipmentProduce::add_material() { return CachedCost(mAddMaterial, add_material_str); }
Shared<CostMaterial> EquipmentBaptize::cost() { return CachedCost(mCost, material_str); }
Shared<CostMaterial> EquipmentBaptize::cost_entry() { return CachedCost(mCostEntry, material_str2); }
// This cell has the form "1001,5". With the default colon it would not split, and the lock would
// seem to cost nothing.
Shared<CostMaterial> EquipmentBaptizeLock::mLockCost() { return CachedCost(lockCost, materialCost, ','); }
Shared<CostMaterial> EquipmentEnchant::mItemID1() { return CachedCost(mCost1, material_str1); }
Shared<CostMaterial> EquipmentEnchant::mItemID2() { return CachedCost(mCost2, material_str2); }

Shared<RowMap<int, PropRange>> EquipmentEntry::prop_range() {
    // The map is cached even when it is empty, so the result is not null, and
    // GetEquipmentEntryRange and IsExistProp use it without a test.
    if (!mPropRange) Assign(mPropRange, ParseRanges(entry_prop_str));
    return mPropRange;
}

}  // namespace kage
