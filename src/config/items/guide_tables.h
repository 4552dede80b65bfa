// Small tables that explain things to the player: properties, crafts, the astrolabe and the series of quests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"
#include "script/lua_handles.h"

namespace kage {

// The row goes to one of two sets of groups by its tab, and within that set to the group of its
// key.
struct PackageProp {
    std::string name;
    std::string sprite;
    // Of its group.
    std::string key;
    // 1 means the base groups; every other value means the other groups.
    int tab = 0;
    std::string formula;
    std::string prop_odds;
    // Split at commas. An empty cell still gives one piece, the empty string.
    List<std::string> desc;
};

struct TemperPropItem {
    int ID = 0;
    std::string Name;
    int Type = 0;
    int MaxValue = 0;
    std::string Icon;
    std::string Seperate;
};

struct TemperRuleItem {
    int ID = 0;
    int64_t ResetItem = 0;
    int ResetItemCount = 0;
};

// The properties of the first tab form the base groups, and the rest the other groups.
class PackagePropData : public IConfigData {
public:
    // An unknown key gives an empty array, here and in GetPackageOtherProp.
    static LuaTable GetPackageBaseProp(std::string_view key);
    static LuaTable GetPackageOtherProp(std::string_view key);
    static LuaTable GetPackageBaseKey();
    static LuaTable GetPackageOtherKey();
    // Searches the base groups first.
    static Shared<PackageProp> GetPackageProp(std::string_view prop);

    static Shared<TemperPropItem> GetTemperPropItem(int id);
    // The list is built on each call, but its rows are the stored ones, so a change to a row is
    // seen by everyone.
    static RowList<TemperPropItem> GetTemperPropItemList();
    static Shared<TemperRuleItem> GetTemperRuleItem(int id);

    // The same key can occur here and in mPackageOtherPropDic, when rows of one group differ in
    // tab.
    static inline RowGroups<std::string, PackageProp> mPackageBasePropDic;
    static inline RowGroups<std::string, PackageProp> mPackageOtherPropDic;
    static inline RowMap<int, TemperPropItem> mTemperPropDic;
    static inline RowMap<int, TemperRuleItem> mTemperRuleDic;

private:
    void Declare(Table& table) const override;
};

struct CraftGuideInfo {
    // Like PackageProp::desc, it holds one empty string when the cell is empty.
    List<std::string> NeedItemIcon;
    std::string GetItemIcon;
    int Recommend = 0;
};

class CraftGuideData : public IConfigData {
public:
    // Has no key; callers walk it.
    static inline RowList<CraftGuideInfo> mCraftGuideList;

private:
    void Declare(Table& table) const override;
};

struct AstrolabeItem {
    int ID = 0;
    int UniqueID = 0;
    int Astrolabe = 0;
    int Star = 0;
    int Color = 0;
    std::string Name;
    std::string SubName;
    std::string Des;
    std::string Pic;
    // The key of mAstrolabeItemConfigDic, so it has to differ between rows or the later one
    // replaces the former.
    int64_t quest = 0;
};

class AstrolabeData : public IConfigData {
public:
    // Takes the quest of a row, not its ID or UniqueID.
    static Shared<AstrolabeItem> GetAstrolabeItem(int64_t questId);

    static inline RowMap<int64_t, AstrolabeItem> mAstrolabeItemConfigDic;

private:
    void Declare(Table& table) const override;
};

// A run of quests.
struct SeriesItem {
    std::string SeriesTitle;
    std::string SeriesDes;
    int SeriesSort = 0;
    int FirstQuestList = 0;
    int LastQuestList = 0;
};

// Read once, when a script asks.
class SeriesData {
public:
    // Has to run before GetSeriesItem, which does not load the table itself. Later calls return at
    // once while the flag is set.
    static void Init();
    static bool SeriesDataLoaded() { return seriesDataLoaded; }
    static Shared<SeriesItem> GetSeriesItem(std::string_view seriesId);

    // The SeriesID column is the key, and it is kept nowhere else.
    static inline RowMap<std::string, SeriesItem> mSericesDataDic;
    static inline bool seriesDataLoaded = false;
};

}  // namespace kage
