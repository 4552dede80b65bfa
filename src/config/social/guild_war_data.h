// What guilds fight in: tower defence, the world war, war machines and convoys.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// Looked up by Level; Id is stored but is not the key.
struct GuildPVXItem {
    int Id = 0;
    int Level = 0;
    float UpHp = 0;
    int AddSkill = 0;
    int UpgradeGoodsNum = 0;
};

// `ID` is a level, or "lowest,highest".
struct GuildPVXAwardItem {
    std::string ID;
    int AwardNum = 0;
};

// Has no id of its own: TowerType is the key, which allows one position per type.
struct GuildPVXPointItem {
    int TowerType = 0;
    Vector3 Pos;
};

// Three numbers that are easy to mix up: GetSkillItem wants SkillType, neither ID nor SkillId.
struct GuildPVXSkillItem {
    int ID = 0;
    int SkillType = 0;
    int SkillId = 0;
    std::string SkillIcon;
};

struct GuildPVXSummonItem {
    int PartnerId = 0;
    int SkillId = 0;
};

// The guild's tower defence.
class GuildPVXData : public IConfigData {
public:
    static Shared<GuildPVXItem> GetItem(int level);
    // The number of awards; 1 for a level that no row covers.
    static int GetAwardItem(int level);
    static Shared<GuildPVXPointItem> GetPointItem(int towerType);
    // All three ints of the row convert to this argument without a warning, so check that the
    // caller passes a type.
    static Shared<GuildPVXSkillItem> GetSkillItem(int skillType);
    static Shared<GuildPVXSummonItem> GetSummonItem(int partnerId);

    static inline RowMap<int, GuildPVXItem> mGuildPVXDataDic;
    // The key is text because it may be a range. Getting "7" finds only a row written just so,
    // never "5,10"; use GetAwardItem for a level.
    static inline RowMap<std::string, GuildPVXAwardItem> mGuildPVXAwardDataDic;
    static inline RowMap<int, GuildPVXPointItem> mGuildPVXPointDataDic;
    static inline RowMap<int, GuildPVXSkillItem> mGuildPVXSkillDataDic;
    static inline RowMap<int, GuildPVXSummonItem> mGuildPVXSummonDataDic;

private:
    // Private here, so it is called through IConfigData. Being const does not stop it from handing
    // out the maps to be filled, since static members are not part of the object.
    void Declare(Table& table) const override;
};

struct EndureWorldMap {
    int ID = 0;
    int TerritoryID = 0;
    std::string TerritoryName;
    int MapType = 0;
    std::string CanGetItemDec;
    std::string Icon;
    Vector3 Position;
    // Text, unlike the costs in WorldWarConfig, so a reader has to parse it before comparing
    // amounts.
    std::string MinAuctionCapital;
};

// Rows whose UIPos column is blank are left out on loading, so a PosID in the config may have no
// entry in the map.
struct EndureWorldDefencesMapItem {
    int ID = 0;
    int PosID = 0;
    int DefenceType = 0;
    Vector3 UIPos;
    std::string IconName;
};

struct WorldWarConfig {
    int ID = 0;
    int OpenLevel = 0;
    int MaxDeclareCount = 0;
    int OneTowerCost = 0;
    int TrapCost = 0;
};

class EndureWorldWarData : public IConfigData {
public:
    // Takes the TerritoryID, not the ID of the row.
    static Shared<EndureWorldMap> GetEndureWorldMapItem(int territoryID);
    static Shared<EndureWorldDefencesMapItem> GetEndureWorldDefencesMapItem(int posID);
    static Shared<WorldWarConfig> GetWorldWarConfigItem(int id);

    static inline RowMap<int, EndureWorldMap> mEndureWorldMapDic;
    static inline RowMap<int, EndureWorldDefencesMapItem> mEndureWorldDefencesMapItemDic;
    static inline RowMap<int, WorldWarConfig> mWorldWarConfigDic;

private:
    void Declare(Table& table) const override;
};

struct WarMachineItem {
    int id = 0;
    std::string iconName;
};

// `id` names the row and is what GetMountDataById takes; `mountId` is a separate number.
struct WarMountItem {
    int id = 0;
    int mountId = 0;
    std::string iconPath;
    std::string name;
    int price = 0;
    std::string des;
};

class QueltoWarData : public IConfigData {
public:
    static Shared<WarMachineItem> GetMachineDataById(int id);
    static Shared<WarMountItem> GetMountDataById(int id);

    static inline RowMap<int, WarMachineItem> mMachineDic;
    static inline RowMap<int, WarMountItem> mMountDic;

private:
    void Declare(Table& table) const override;
};

struct ConvoyLordItem {
    int id = 0;
    std::string name;
    int guildCapital = 0;
    int billGold = 0;
    std::string awardLevelDes;
    std::string qualityImageName;
    std::string vehicleImageName;
};

struct ConvoyLordTipData {
    int id = 0;
    // 64 bits wide, as are the map's key and the getter's argument; narrowing any of them to int
    // would cut large values.
    int64_t circleConfig = 0;
    std::string tipBgName;
    std::string tipImageName;
    std::string tipString;
    int tipType = 0;
    std::string eventName;
};

class ConvoyLordData : public IConfigData {
public:
    static Shared<ConvoyLordItem> GetConvoyLordDataById(int id);
    static int GetConvoyLordDataCount();
    static Shared<ConvoyLordTipData> GetConvoyTipDataByConfigId(int64_t circleConfig);

    // Keyed by `id`, while the tips below are keyed by circleConfig, so a lord's id does not find
    // a tip.
    static inline RowMap<int, ConvoyLordItem> mConvoyLordDataDic;
    static inline RowMap<int64_t, ConvoyLordTipData> mConvoyLordTipDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
