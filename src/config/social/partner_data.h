// The companions that a player collects, raises and places in formations.
#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"
#include "config/items/item_cost.h"
#include "script/lua_handles.h"

namespace kage {

// Read from two notations: "item,count" in a partner's Consume columns and "item:count" in the
// Upgradecost list of a stamp item.
struct StampCost {
    int64_t item_id = 0;
    int item_count = 0;
};

// One numbered Battle column gives the four fields after star, in the order in which they stand
// here.
struct PartnerBattle {
    // Not read from the column but copied from the key in battle_dic by FinishPartner.
    int star = 0;
    int64_t battle_id = 0;
    bool is_open = false;
    bool is_team = false;
    int join_group = 0;
};

// `sort` is the row's place in the file, from 1.
struct PartnerItem {
    int64_t id = 0;
    // Doubles as an item id: GetPartnerIdByItemId compares the two directly. It is also the key of
    // the second partner map.
    int64_t chip_id = 0;
    int64_t replace_chip_id = 0;
    // The zeros here are just the starting values. A missing ChipCount or ResolveCount column is
    // declared to give 10.
    int16_t need_count = 0;
    int16_t ResolveCount = 0;
    uint8_t level = 0;
    uint8_t star = 0;
    int16_t maxLevel = 0;
    // In steps, not in stars: a MaxStar of 5 in the file is stored as 44.
    int maxStar = 0;
    uint8_t quality = 0;
    uint8_t bias = 0;
    uint8_t type = 0;
    std::string icon;
    std::string icon2;
    std::string NamePic;
    std::string PartnerPic;
    std::string model;
    std::string PHBmodel;
    std::string attrPack;
    std::string call;
    std::string level_pack;
    std::string star_pack;
    std::string partner_mode;
    List<int64_t> jiban_id;
    // The order matters, since GetPartnerTypeBySkillId knows a partner by the first entry alone.
    List<int64_t> skill_id;
    // From StarUpCount1 at index 0 to StarUpCount5 at index 4, each with its own fallback in
    // FinishPartner.
    std::array<int, 5> upstar_chip{};
    // GetUpBigStarCost looks up by this key, which comes from the number of the Consume column.
    RowMap<int, StampCost> upstar_item;
    RowList<ItemCost> train_cost;
    std::string CV;
    std::string CVpath;
    // Unset rather than empty when the partner has no actions, so test it before use.
    Shared<List<std::string>> actions;
    std::string display;
    // Each key is repeated in the star field of its battle.
    RowMap<int, PartnerBattle> battle_dic;
    // The four starting attributes are declared with 10 as the value for a missing column.
    uint16_t init_str = 0;
    uint16_t init_vit = 0;
    uint16_t init_dex = 0;
    uint16_t init_int = 0;
    int sort = 0;
};

// A bond between partners.
struct PartnerJiban {
    int64_t id = 0;
    List<int64_t> partners_id;
    std::string pack_id;
    int fight_power = 0;
    std::string jiban_name;
    std::string jiban_des;
    std::string next_des;
    std::string desc;
    int type = 0;
    std::string Des;
    std::string Photo;
    std::string PhotoDes;
};

struct PartnerUpExp {
    int level = 0;
    int up_exp = 0;
};

// For each of the four attributes there is a range of quality, from min to max, and a list of
// growth values.
struct PartnerAptitude {
    int64_t id = 0;
    int extra_quality = 0;
    // Read from StrQuality, whose name does not show that it is the lower bound. The vit, dex and
    // int minimums follow the same pattern.
    int min_str_quality = 0;
    int max_str_quality = 0;
    int min_vit_quality = 0;
    int max_vit_quality = 0;
    int min_dex_quality = 0;
    int max_dex_quality = 0;
    int min_int_quality = 0;
    int max_int_quality = 0;
    // Built from five numbered columns, like the three lists below.
    List<float> str_grow_list;
    List<float> vit_grow_list;
    List<float> dex_grow_list;
    List<float> int_grow_list;
};

// Its rows come from the deployment table, one for each formation.
struct PartnerStamp {
    int form_id = 0;
    int unlock_level = 0;
    int partner_count = 0;
    List<int> stamp_unlock;
};

// `rate` is in percent.
struct PartnerStampItem {
    int64_t item_id = 0;
    int64_t target_id = 0;
    int type = 0;
    RowList<StampCost> cost;
    // Each piece of the Probability list has passed through WholePercent, so these are whole
    // numbers.
    List<int> rate;
    std::string pack;
    int returnedNum = 0;
    List<int> aptitudeType;
};

struct PartnerStampSkill {
    int type = 0;
    int unlock = 0;
    // The two halves of ResetCost. A row without both is never stored, so a row that is found has
    // had both in the file.
    int cost_type = 0;
    int cost_count = 0;
    // GetStampSkillPosition reports places in this list, so its order is visible to callers.
    List<int64_t> skill_list;
};

struct PartnerLife {
    int64_t partnerId = 0;
    std::string Name;
    // From the title of a story to its text, with at most ten entries and none under a blank
    // title.
    Map<std::string, std::string> titleDic;
};

// The banner shown when a partner's skill is cast.
struct PartnerSkillFeature {
    int64_t skillId = 0;
    uint8_t level = 0;
    std::string bgName;
    std::string iconName;
    std::string featureName;
    std::string effectName;
    float showTime = 0;
    // Unset when the column is empty, like the actions of a partner.
    Shared<List<std::string>> sFeatrueName;
    std::string uiEffectName;
    float effectShowTime = 0;
};

struct PartnerChangeItem {
    int64_t id = 0;
    uint8_t changeType = 0;
    int64_t changeId = 0;
    std::string lockDes;
};

// The tables call formations deployments; the classes call them stamps.
class PartnerData : public IConfigData {
public:
    // Empty for an unknown id, as with the other getters that return a shared row.
    static Shared<PartnerItem> GetPartner(int64_t id);
    static Shared<PartnerItem> ByChipIdGetPartner(int64_t chipId);
    // The live map that the lookups use. Treat it as read-only unless the change is meant for all
    // callers.
    static RowMap<int64_t, PartnerItem>& GetPartnerDic();
    // Of the partner whose first skill it is, or -1.
    static int GetPartnerTypeBySkillId(int64_t skillId);
    // Compares the item with chip_id; replace_chip_id plays no part.
    static int64_t GetPartnerIdByItemId(int64_t itemId);
    static std::string GetRandomAction(int64_t id);
    // A new table, by star.
    static LuaTable GetPartnerAllBattle(int64_t partnerId);
    // The star is the key in the partner's battle_dic.
    static Shared<PartnerBattle> GetPartnerBattle(int64_t partnerId, int star);
    static int GetPartnerAllBattleCount(int64_t partnerId);
    static Shared<StampCost> GetUpBigStarCost(int64_t partnerId, int star);

    static Shared<PartnerJiban> GetPartnerJiban(int64_t id);
    // A reference to the shared list, whose order fixes what GetPartnerAddPropIndex returns.
    static List<std::string>& GetPartnerAddProp();
    // From 0, or -1.
    static int GetPartnerAddPropIndex(const std::string& name);
    static Shared<PartnerUpExp> GetPartnerUpExp(int level);
    static Shared<PartnerAptitude> GetPartnerAptitude(int64_t id);
    static Map<int64_t, int>& GetAllPartnerItemExp();

    static Shared<PartnerStamp> GetPartnerStamp(int form_id);
    static Shared<PartnerStampItem> GetPartnerStampItem(int64_t item_id);
    // A new table of every id, with the count 0.
    static LuaTable GetAllStampItem();
    // A value that is present holds at least one id.
    static std::optional<List<int64_t>> GetRecommendStamp(int job, int type);
    static Shared<PartnerStampSkill> GetPartnerStampSkillInfo(int type);
    // From 1, or 0.
    static int GetStampSkillPosition(int type, int64_t skillId);

    static Shared<PartnerLife> GetPartnerLife(int64_t partnerId);
    static Shared<PartnerSkillFeature> GetPatnerFeatureData(int64_t skillId);
    static Shared<PartnerChangeItem> GetPartnerChangeDataById(int64_t id);

    // Each reads the asset of one file, for scripts that fetch it themselves.
    static void LoadLevelCostComplete(const Any& asset, const Any& user = {});
    static void LoadStampComplete(const Any& asset, const Any& user = {});
    static void LoadStampItemComplete(const Any& asset, const Any& user = {});
    static void LoadStampRecommendComplete(const Any& asset, const Any& user = {});
    static void LoadStampSkillComplete(const Any& asset, const Any& user = {});
    static void LoadPartnerFeatureComplete(const Any& asset, const Any& user = {});
    static void LoadPartnerChangeComplete(const Any& asset, const Any& user = {});

    // These containers are static, so all PartnerData objects share them, including the temporary
    // ones made by the Load callbacks.
    static inline RowMap<int64_t, PartnerItem> mPartnerDic;
    // A second index on partner rows. A row whose chip is already taken is rejected here, so this
    // map can hold fewer partners than the one by id.
    static inline RowMap<int64_t, PartnerItem> mByChipIdKeyGetPartnerDic;
    static inline RowMap<int64_t, PartnerJiban> mPartnerJibanDic;
    static inline List<std::string> mPartnerAddProp;
    static inline RowMap<int, PartnerUpExp> mPartnerUpExpDic;
    static inline RowMap<int64_t, PartnerAptitude> mAptitudeDic;
    static inline Map<int64_t, int> mItemExpDic;
    static inline RowMap<int, PartnerStamp> mPartnerStampDic;
    static inline RowMap<int64_t, PartnerStampItem> mPartnerStampItemDic;
    // By job and then by type. The inner map is shared and may be absent, so GetRecommendStamp
    // searches both levels with FindNested.
    static inline Map<int, Shared<Map<int, List<int64_t>>>> mRecommendDic;
    static inline RowMap<int, PartnerStampSkill> mPartnerStampSkillDic;
    static inline RowMap<int64_t, PartnerLife> mPartnerLifeDic;
    static inline RowMap<int64_t, PartnerSkillFeature> mPartnerFeatureDic;
    static inline RowMap<int64_t, PartnerChangeItem> mPartnerChangeDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
