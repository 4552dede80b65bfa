/*
 * Describes, for four groups of guild war config, which file holds the rows, which column fills
 * which field and which static map keeps each row under which key. Each class does this in its
 * Declare, and its getters then look in those same maps. The key named in Into and the argument of
 * the getter must therefore mean the same thing, or lookups miss. Until a file's rows have been
 * put in its map, a lookup has nothing to find. Award numbers are the exception to lookup by key,
 * as their rows cover ranges of levels and have to be searched.
 */
#include "config/social/guild_war_data.h"

#include "base/numbers.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

namespace {

// One object for each class with a Declare below. Nothing here names them again, so whatever they
// do is done by constructing them.
const StagedTable<GuildPVXData> kStagedGuildPVXData;
const StagedTable<EndureWorldWarData> kStagedEndureWorldWarData;
const StagedTable<QueltoWarData> kStagedQueltoWarData;
const StagedTable<ConvoyLordData> kStagedConvoyLordData;

// A bound that is no number covers nothing.
bool Covers(std::string_view range, int level) {
    // Splits "5,10" into "5" and "10"; any piece after the second is ignored.
    const Pieces bounds(range, ',');
    const std::optional<int> lowest = TryParseInt(bounds[0]);
    // A single number is both bounds, so "7" covers level 7 alone.
    const std::optional<int> highest = bounds.Count() > 1 ? TryParseInt(bounds[1]) : lowest;
    // The two optionals are tested before they are dereferenced, and && stops at the first empty
    // one. Both ends count: "5,10" covers 5 and 10 but not 11. Bounds in the wrong order, as in
    // "10,5", cover nothing.
    return lowest && highest && *lowest <= level && level <= *highest;
}

}  // namespace

void GuildPVXData::Declare(Table& table) const {
    // The key is Level and not Id, as GetItem is asked by level; of two rows with one level, the
    // later stays. UpHp is read as an int although its field is a float, so it carries no
    // fraction.
    table.File<GuildPVXItem>("tower_build_level_info")
        .Column(&GuildPVXItem::Id, "Id")
        .Column(&GuildPVXItem::Level, "Level")
        .Column(&GuildPVXItem::UpHp, "UpHp", As<int>())
        .Column(&GuildPVXItem::AddSkill, "AddSkill")
        .Column(&GuildPVXItem::UpgradeGoodsNum, "UpgradeGoodsNum")
        .Into(mGuildPVXDataDic, &GuildPVXItem::Level, OnRepeat::Replace);
    // The key is the whole text of ID. "1,5" and "5,9" are thus two rows though both cover level
    // 5; a row is replaced only by one with the very same text.
    table.File<GuildPVXAwardItem>("tower_guildPVXAward")
        .At("guildPVXAwards/guildPVXAward")
        .Column(&GuildPVXAwardItem::ID, "ID")
        .Column(&GuildPVXAwardItem::AwardNum, "AwardNum")
        .Into(mGuildPVXAwardDataDic, &GuildPVXAwardItem::ID, OnRepeat::Replace);
    // One position for each tower type: a second row of the same TowerType takes the place of the
    // first.
    table.File<GuildPVXPointItem>("tower_defence_born_info")
        .Column(&GuildPVXPointItem::TowerType, "TowerType")
        .Column(&GuildPVXPointItem::Pos, "Pos", Vector3Of())
        .Into(mGuildPVXPointDataDic, &GuildPVXPointItem::TowerType, OnRepeat::Replace);
    // Keyed by SkillType, so rows with IDs 1 and 2 but the same SkillType leave only the second.
    table.File<GuildPVXSkillItem>("tower_defence_item_skill_info")
        .Column(&GuildPVXSkillItem::ID, "ID")
        .Column(&GuildPVXSkillItem::SkillType, "SkillType")
        .Column(&GuildPVXSkillItem::SkillId, "SkillId")
        .Column(&GuildPVXSkillItem::SkillIcon, "SkillIcon")
        .Into(mGuildPVXSkillDataDic, &GuildPVXSkillItem::SkillType, OnRepeat::Replace);
    table.File<GuildPVXSummonItem>("tower_guildPVXSummonPartner")
        .At("guildPVXSummonPartners/guildPVXSummonPartner")
        .Column(&GuildPVXSummonItem::PartnerId, "PartnerId")
        .Column(&GuildPVXSummonItem::SkillId, "SkillId")
        .Into(mGuildPVXSummonDataDic, &GuildPVXSummonItem::PartnerId, OnRepeat::Replace);
}

Shared<GuildPVXItem> GuildPVXData::GetItem(int level) { return mGuildPVXDataDic.Get(level); }

// A level is no key of this map, so the rows are searched for the first whose range covers it.
// With "1,5" giving 2 and "6" giving 3, level 5 gets 2, level 6 gets 3 and level 7 falls back to
// 1. A covering row whose AwardNum is 0 gives 0, not the fallback. Where ranges overlap, the map's
// order decides.
int GuildPVXData::GetAwardItem(int level) {
    return FieldOf(
        FirstRow(mGuildPVXAwardDataDic, [=](const GuildPVXAwardItem& award) { return Covers(award.ID, level); }),
        &GuildPVXAwardItem::AwardNum, 1);
}

Shared<GuildPVXPointItem> GuildPVXData::GetPointItem(int towerType) { return mGuildPVXPointDataDic.Get(towerType); }

Shared<GuildPVXSkillItem> GuildPVXData::GetSkillItem(int skillType) { return mGuildPVXSkillDataDic.Get(skillType); }

Shared<GuildPVXSummonItem> GuildPVXData::GetSummonItem(int partnerId) { return mGuildPVXSummonDataDic.Get(partnerId); }

void EndureWorldWarData::Declare(Table& table) const {
    // Unlike most files here, the first row of a TerritoryID wins: if rows 1 and 2 both name
    // territory 7, row 1 stays.
    table.File<EndureWorldMap>("world_war_territory_config")
        .Column(&EndureWorldMap::ID, "ID")
        .Column(&EndureWorldMap::TerritoryID, "TerritoryID")
        .Column(&EndureWorldMap::TerritoryName, "TerritoryName")
        .Column(&EndureWorldMap::MapType, "MapType")
        .Column(&EndureWorldMap::CanGetItemDec, "CanGetItemDec")
        .Column(&EndureWorldMap::Icon, "Icon")
        .Column(&EndureWorldMap::Position, "Position", Vector3Of())
        .Column(&EndureWorldMap::MinAuctionCapital, "MinAuctionCapital")
        .Into(mEndureWorldMapDic, &EndureWorldMap::TerritoryID, OnRepeat::KeepFirst);
    // Keyed by PosID, first row kept. The filter comes before that choice, so a row without a
    // position does not hold the PosID against a later row that has one.
    table.File<EndureWorldDefencesMapItem>("world_war_defences_config")
        .Column(&EndureWorldDefencesMapItem::ID, "ID")
        .Column(&EndureWorldDefencesMapItem::PosID, "PosID")
        .Column(&EndureWorldDefencesMapItem::DefenceType, "DefenceType")
        .Column(&EndureWorldDefencesMapItem::UIPos, "UIPos", Vector3Of())
        .Column(&EndureWorldDefencesMapItem::IconName, "IconName")
        .Only([](const EndureWorldDefencesMapItem&, const BinXmlNode& node) {
            // Looks at the column's raw text, because the parsed vector no longer tells whether
            // anything was written there.
            return !node.GetStringValue("UIPos").empty();
        })
        .Into(mEndureWorldDefencesMapItemDic, &EndureWorldDefencesMapItem::PosID, OnRepeat::KeepFirst);
    table.File<WorldWarConfig>("world_war_config")
        .Column(&WorldWarConfig::ID, "ID")
        .Column(&WorldWarConfig::OpenLevel, "OpenLevel")
        .Column(&WorldWarConfig::MaxDeclareCount, "MaxDeclareCount")
        .Column(&WorldWarConfig::OneTowerCost, "OneTowerCost")
        .Column(&WorldWarConfig::TrapCost, "TrapCost")
        .Into(mWorldWarConfigDic, &WorldWarConfig::ID, OnRepeat::Replace);
}

Shared<EndureWorldMap> EndureWorldWarData::GetEndureWorldMapItem(int territoryID) {
    return mEndureWorldMapDic.Get(territoryID);
}

Shared<EndureWorldDefencesMapItem> EndureWorldWarData::GetEndureWorldDefencesMapItem(int posID) {
    return mEndureWorldDefencesMapItemDic.Get(posID);
}

Shared<WorldWarConfig> EndureWorldWarData::GetWorldWarConfigItem(int id) { return mWorldWarConfigDic.Get(id); }

void QueltoWarData::Declare(Table& table) const {
    table.File<WarMachineItem>("quelto_war_machine")
        .At("Object/Property")
        .Column(&WarMachineItem::id, "ID")
        .Column(&WarMachineItem::iconName, "IconName")
        .Into(mMachineDic, &WarMachineItem::id, OnRepeat::Replace);
    // Keyed by the row's own id; MountID is just another column, and several rows may share one.
    table.File<WarMountItem>("quelto_war_mount")
        .At("Object/Property")
        .Column(&WarMountItem::id, "ID")
        .Column(&WarMountItem::mountId, "MountID")
        .Column(&WarMountItem::iconPath, "IconPath")
        .Column(&WarMountItem::name, "Name")
        .Column(&WarMountItem::price, "Price")
        .Column(&WarMountItem::des, "Des")
        .Into(mMountDic, &WarMountItem::id, OnRepeat::Replace);
}

Shared<WarMachineItem> QueltoWarData::GetMachineDataById(int id) { return mMachineDic.Get(id); }

// Wants WarMountItem::id, not mountId: a row with id 2 and mountId 3005 is found by 2.
Shared<WarMountItem> QueltoWarData::GetMountDataById(int id) { return mMountDic.Get(id); }

void ConvoyLordData::Declare(Table& table) const {
    table.File<ConvoyLordItem>("convoy_lord")
        .At("Object/Property")
        .Column(&ConvoyLordItem::id, "ID")
        .Column(&ConvoyLordItem::name, "Name")
        .Column(&ConvoyLordItem::guildCapital, "GuildCapital")
        .Column(&ConvoyLordItem::billGold, "BillGold")
        .Column(&ConvoyLordItem::awardLevelDes, "AwardLevelDes")
        .Column(&ConvoyLordItem::qualityImageName, "QualityImageName")
        .Column(&ConvoyLordItem::vehicleImageName, "VehicleImageName")
        .Into(mConvoyLordDataDic, &ConvoyLordItem::id, OnRepeat::Replace);
    // Keyed by circleConfig and not id, so each circleConfig has one tip, the last in the file.
    table.File<ConvoyLordTipData>("convoy_lord_tip")
        .At("Object/Property")
        .Column(&ConvoyLordTipData::id, "ID")
        .Column(&ConvoyLordTipData::circleConfig, "CircleConfig")
        .Column(&ConvoyLordTipData::tipBgName, "TipBgName")
        .Column(&ConvoyLordTipData::tipImageName, "TipImageName")
        .Column(&ConvoyLordTipData::tipString, "TipString")
        .Column(&ConvoyLordTipData::tipType, "TipType")
        .Column(&ConvoyLordTipData::eventName, "EventName")
        .Into(mConvoyLordTipDic, &ConvoyLordTipData::circleConfig, OnRepeat::Replace);
}

Shared<ConvoyLordItem> ConvoyLordData::GetConvoyLordDataById(int id) { return mConvoyLordDataDic.Get(id); }

// Counts distinct ids, not rows in the file: ids 1, 2 and 2 count as 2, since the repeat replaced
// the earlier row.
int ConvoyLordData::GetConvoyLordDataCount() { return mConvoyLordDataDic.Count(); }

Shared<ConvoyLordTipData> ConvoyLordData::GetConvoyTipDataByConfigId(int64_t circleConfig) {
    return mConvoyLordTipDic.Get(circleConfig);
}

}  // namespace kage
