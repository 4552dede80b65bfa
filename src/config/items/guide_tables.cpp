/*
 * Describes the small guide tables and answers look-ups in them. Each Declare names a file, ties
 * its columns to fields and says which static container takes the rows; the getters then read
 * those containers and load nothing themselves, so the tables have to be read before they are
 * asked. Three of the classes are loaded through the staged objects below, while SeriesData has
 * its own Init with a flag. What goes to scripts as a list is first turned into a script array.
 */
#include "config/items/guide_tables.h"

#include "config/core/script_array.h"
#include "config/core/table.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<PackagePropData> kStagedPackageProps;
const StagedTable<CraftGuideData> kStagedCraftGuide;
const StagedTable<AstrolabeData> kStagedAstrolabe;

// Rows with this tab go to the base groups; any other value, 0 included, goes to the other groups.
constexpr int kBaseTab = 1;

// A missing group becomes an empty array, so a script can loop over the result without a check.
// The list is copied, since the other branch is a temporary, but the rows in it are shared.
LuaTable GroupToScript(const Shared<RowList<PackageProp>>& group) {
    return ToScriptArray(group ? *group : RowList<PackageProp>());
}

}  // namespace

void PackagePropData::Declare(Table& table) const {
    // The two filters are exact opposites, so a row lands in one set of groups and never in both.
    // An empty Des gives a list with one empty string, not an empty list: "a,b" has two pieces and
    // "" has one.
    table.File<PackageProp>("packageprop")
        .Column(&PackageProp::name, "Property")
        .Column(&PackageProp::sprite, "Sprite")
        .Column(&PackageProp::key, "Key")
        .Column(&PackageProp::tab, "Tab")
        .Column(&PackageProp::formula, "Formula")
        .Column(&PackageProp::prop_odds, "PropertyInc")
        .Column(&PackageProp::desc, "Des", ListOf<std::string>(',', Empty::OnePiece))
        .IntoGroups(mPackageBasePropDic, &PackageProp::key)
        .Where([](const PackageProp& row) { return row.tab == kBaseTab; })
        .IntoGroups(mPackageOtherPropDic, &PackageProp::key)
        .Where([](const PackageProp& row) { return row.tab != kBaseTab; });
    // A later row with the same ID replaces the former, here and in the rules below.
    table.File<TemperPropItem>("temperament_prop")
        .Column(&TemperPropItem::ID, "ID")
        .Column(&TemperPropItem::Name, "Name")
        .Column(&TemperPropItem::Type, "Type")
        .Column(&TemperPropItem::MaxValue, "MaxValue")
        .Column(&TemperPropItem::Icon, "Icon")
        .Column(&TemperPropItem::Seperate, "Seperate")
        .Into(mTemperPropDic, &TemperPropItem::ID, OnRepeat::Replace);
    table.File<TemperRuleItem>("temperament_rule")
        .Column(&TemperRuleItem::ID, "ID")
        .Column(&TemperRuleItem::ResetItem, "ResetItem")
        .Column(&TemperRuleItem::ResetItemCount, "ResetItemCount")
        .Into(mTemperRuleDic, &TemperRuleItem::ID, OnRepeat::Replace);
}

LuaTable PackagePropData::GetPackageBaseProp(std::string_view key) {
    return GroupToScript(mPackageBasePropDic.Get(key));
}
LuaTable PackagePropData::GetPackageOtherProp(std::string_view key) {
    return GroupToScript(mPackageOtherPropDic.Get(key));
}
LuaTable PackagePropData::GetPackageBaseKey() { return ToScriptArray(mPackageBasePropDic.Keys()); }
LuaTable PackagePropData::GetPackageOtherKey() { return ToScriptArray(mPackageOtherPropDic.Keys()); }

// The argument is the name of a property, not the key of its group, so every group may have to be
// searched. A name found in both sets gives the base row, and one found in neither gives null.
Shared<PackageProp> PackagePropData::GetPackageProp(std::string_view prop) {
    // Takes the addresses of the maps, because a list of the maps themselves would copy them.
    for (const auto* groups : {&mPackageBasePropDic, &mPackageOtherPropDic}) {
        for (const auto& [key, group] : *groups) {
            if (const Shared<PackageProp> found = FirstWith(*group, &PackageProp::name, prop)) return found;
        }
    }
    return nullptr;
}

Shared<TemperPropItem> PackagePropData::GetTemperPropItem(int id) { return mTemperPropDic.Get(id); }
RowList<TemperPropItem> PackagePropData::GetTemperPropItemList() { return mTemperPropDic.Values(); }
Shared<TemperRuleItem> PackagePropData::GetTemperRuleItem(int id) { return mTemperRuleDic.Get(id); }

void CraftGuideData::Declare(Table& table) const {
    // The rows have no key, so they go into a plain list and are told apart by their place.
    table.File<CraftGuideInfo>("craft_guide")
        .Column(&CraftGuideInfo::NeedItemIcon, "NeedItemIcon", ListOf<std::string>(',', Empty::OnePiece))
        .Column(&CraftGuideInfo::GetItemIcon, "GetItemIcon")
        .Column(&CraftGuideInfo::Recommend, "Recommend")
        .Into(mCraftGuideList);
}

void AstrolabeData::Declare(Table& table) const {
    // Keyed by quest, not by ID or UniqueID: of two rows with the same quest, the later one stays.
    table.File<AstrolabeItem>("astrolabe")
        .Column(&AstrolabeItem::ID, "ID")
        .Column(&AstrolabeItem::UniqueID, "UniqueID")
        .Column(&AstrolabeItem::Astrolabe, "Astrolabe")
        .Column(&AstrolabeItem::Star, "Star")
        .Column(&AstrolabeItem::Color, "Color")
        .Column(&AstrolabeItem::Name, "Name")
        .Column(&AstrolabeItem::SubName, "SubName")
        .Column(&AstrolabeItem::Des, "Des")
        .Column(&AstrolabeItem::Pic, "Pic")
        .Column(&AstrolabeItem::quest, "quest")
        .Into(mAstrolabeItemConfigDic, &AstrolabeItem::quest, OnRepeat::Replace);
}

Shared<AstrolabeItem> AstrolabeData::GetAstrolabeItem(int64_t questId) { return mAstrolabeItemConfigDic.Get(questId); }

void SeriesData::Init() {
    // Keeps a second request from reading the file again.
    if (seriesDataLoaded) return;
    // The key comes straight from the SeriesID column and has no field in SeriesItem, so a row
    // alone does not tell which series it is.
    TableFile<SeriesItem>("series")
        .At("Object/Property")
        .Marks(seriesDataLoaded)
        .Column(&SeriesItem::SeriesTitle, "SeriesTitle")
        .Column(&SeriesItem::SeriesDes, "SeriesDes")
        .Column(&SeriesItem::SeriesSort, "SeriesSort")
        .Column(&SeriesItem::FirstQuestList, "FirstQuestList")
        .Column(&SeriesItem::LastQuestList, "LastQuestList")
        .Into(mSericesDataDic, "SeriesID", OnRepeat::Replace)
        .Load();
}

Shared<SeriesItem> SeriesData::GetSeriesItem(std::string_view seriesId) { return mSericesDataDic.Get(seriesId); }

}  // namespace kage
