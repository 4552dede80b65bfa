/*
 * Fills static containers from four configuration tables and answers lookups on them. Each Declare
 * ties a table file's columns to the fields of a row type and names the container that receives
 * the rows; the getters read that container and never the file. The refresh locations have no
 * loaded flag, and their getters search the map as it stands. The other three tables each own an
 * mInited flag, which their getters hand to LoadOnQuery before they touch the map.
 */
#include "config/world/open_world_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<WorldRefreshLocationData> kStagedLocations;
const StagedTable<BigWorldData> kStagedKeywords;
const StagedTable<BaseAreaDataManager> kStagedAreas;
const StagedTable<PlayerClimbingTreeData> kStagedTrees;

// Rows that share an ID become one LocationInfo. Two rows with ID 7 leave one entry with two
// points, in row order, and its SceneId and RefreshObjectParam1 stay those of the first row,
// because the merge step carries over nothing but points.
void WorldRefreshLocationData::Declare(Table& table) const {
    table.File<LocationInfo>("world_refresh_location")
        .At("Object/Property")
        .Column(&LocationInfo::ID, "ID")
        .Column(&LocationInfo::RefreshObjectParam1, "RefreshObjectParam1")
        .Column(&LocationInfo::SceneId, "SceneId")
        .Hook([](LocationInfo& location, const BinXmlNode& node) {
            // One row holds one point, spread over three attributes, so no plain column can fill
            // the list. The fourth member, rotation, keeps its default of 0.
            location.LocationPoint.Add(
                {node.GetFloatValue("PosX"), node.GetFloatValue("PosY"), node.GetFloatValue("PosZ")});
        })
        .IntoMerged(mWorldLocateDic, &LocationInfo::ID, [](LocationInfo& first, const LocationInfo& later) {
            first.LocationPoint.AddRange(later.LocationPoint);
        });
}

Shared<LocationInfo> WorldRefreshLocationData::GetInfoByID(int id) { return mWorldLocateDic.Get(id); }

Shared<LocationInfo> WorldRefreshLocationData::GetInfoByNpcID(int npcId) {
    // The map is keyed by ID, so an NPC has to be found by testing rows.
    return LastRow(mWorldLocateDic,
                   [=](const LocationInfo& location) { return location.RefreshObjectParam1 == npcId; });
}

void BigWorldData::Declare(Table& table) const {
    table.File<TalkFontKey>("world_keyword")
        .Column(&TalkFontKey::id, "ID")
        .Column(&TalkFontKey::fontKey, "FontKey")
        .Column(&TalkFontKey::eventId, "EventId")
        .Into(mFontKeyDic, &TalkFontKey::id, OnRepeat::Replace)
        .MarksAfter(mInited);
}

Shared<TalkFontKey> BigWorldData::GetItemDataById(int id) {
    // This has to come before the lookup: until the table is loaded the map is empty and every id
    // would miss.
    LoadOnQuery<BigWorldData>(mInited);
    return mFontKeyDic.Get(id);
}

void BaseAreaDataManager::Declare(Table& table) const {
    // Describes the nested Site rows of one area. It has no destination of its own; Children below
    // uses it to fill siteData. The level range of a site is separate from that of its area,
    // though the column names are the same.
    const auto sites = TableFile<BaseAreaSite>("Site")
                           .Column(&BaseAreaSite::sceneId, "SceneId")
                           .Column(&BaseAreaSite::layer, "Layer")
                           .Column(&BaseAreaSite::award, "Award")
                           .Column(&BaseAreaSite::name, "Name")
                           .Column(&BaseAreaSite::imageName, "ImageName")
                           .Column(&BaseAreaSite::minLevel, "MinLevel")
                           .Column(&BaseAreaSite::maxLevel, "MaxLevel");
    table.File<BaseDataItemData>("base_area")
        .At("Object/Property")
        .Column(&BaseDataItemData::id, "ID")
        .Column(&BaseDataItemData::minLevel, "MinLevel")
        .Column(&BaseDataItemData::maxLevel, "MaxLevel")
        .Children(&BaseDataItemData::siteData, sites)
        .Into(mBaseAreaDic, &BaseDataItemData::id, OnRepeat::Replace)
        .MarksAfter(mInited);
}

void BaseAreaDataManager::CheckInited() { LoadOnQuery<BaseAreaDataManager>(mInited); }

Shared<BaseDataItemData> BaseAreaDataManager::GetBaseAreaDataById(int id) {
    CheckInited();
    return mBaseAreaDic.Get(id);
}

// Counts distinct ids and not rows of the file, since a repeated id replaces the earlier entry:
// rows with ids 3, 4 and 3 count as 2.
int BaseAreaDataManager::GetDataCount() {
    CheckInited();
    return mBaseAreaDic.Count();
}

void PlayerClimbingTreeData::Declare(Table& table) const {
    const auto points =
        TableFile<PlayerClimbingItem>("Step")
            .Column(&PlayerClimbingItem::Index, "Index")
            .Column(&PlayerClimbingItem::AY, "AY")
            .Column(&PlayerClimbingItem::Radius, "Radius")
            .Hook([](PlayerClimbingItem& point, const BinXmlNode& node) {
                point.Position = {node.GetFloatValue("X"), node.GetFloatValue("Y1"), node.GetFloatValue("Z")};
                // Reads x and z back from Position, so Position must be set first. X 10, Y1 2, Y2
                // 8 and Z 5 give (10, 2, 5) and (10, 8, 5).
                point.uPosition = {point.Position.x, node.GetFloatValue("Y2"), point.Position.z};
            });
    // A repeated ID does not replace the earlier tree here, unlike in the keyword and area tables.
    table.File<PlayerClimbingScene>("player_climbing_tree")
        .At("Object/Property")
        .Column(&PlayerClimbingScene::ID, "ID")
        .Column(&PlayerClimbingScene::Group, "Group", ListOf<int>(','))
        .Column(&PlayerClimbingScene::Level, "Level")
        .Children(&PlayerClimbingScene::Points, points)
        .Into(mPlayerClimbingData, &PlayerClimbingScene::ID, OnRepeat::Reject)
        .MarksAfter(mInited);
}

void PlayerClimbingTreeData::Clear() {
    // The override exists for mShowClimbHandle, which no Declare mentions, so it has to be reset
    // by hand.
    IConfigData::Clear();
    mShowClimbHandle = false;
}

// Row order matters. With trees of Level 10 and then 30 for the same scene, a player of level 40
// gets the points of the first, and one of level 5 matches neither. To prefer the higher tree, the
// table must list it first.
Shared<RowList<PlayerClimbingItem>> PlayerClimbingTreeData::GetClimbingPointsBySceneAndLevel(int sceneID,
                                                                                             uint16_t level) {
    LoadOnQuery<PlayerClimbingTreeData>(mInited);
    const auto fits = [=](const PlayerClimbingScene& tree) {
        return tree.Group.Contains(sceneID) && tree.Level <= level;
    };
    return FieldOf(FirstRow(mPlayerClimbingData, fits), &PlayerClimbingScene::Points);
}

}  // namespace kage
