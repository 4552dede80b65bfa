/*
 * Loads the map properties, the scenes with their points, the items of the big maps and the NPC
 * markers, and looks them up by id. Scenes and marker lists are filed under their own ID and again
 * under each member of GroupId, so all scenes of a group share one object. Nested elements are
 * described first and passed to the parent's description through Children. A point can carry two
 * positions, one for its mark and one as a target, and MapPlace and WalkEnd convert between them
 * with the scene's offset.
 */
#include "config/world/map_data.h"

#include "base/hash.h"
#include "base/numbers.h"
#include "common/log_manager.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

namespace {

// The kind of point whose mark stands at its target.
constexpr std::string_view kMarkAtTarget = "3";

const StagedTable<MapData> kStaged;

// A scene with ID "10" and the group "11,12" is reachable by three keys. A repeated ID is logged
// and the later scene still takes the key; a group member takes its key over without a log. As
// members share the map with IDs, a scene is also reported when an earlier one listed it as a
// member.
void StoreScene(const Shared<SceneIdComparision>& scene) {
    if (MapData::mSceneNpcDic.Contains(scene->ID)) LogManager::LogError(" mSceneNpcDic  ContainsKey ", scene->ID);
    MapData::mSceneNpcDic.Set(scene->ID, scene);
    for (const std::string& member : scene->GroupId) MapData::mSceneNpcDic.Set(member, scene);
}

// Describes the marker table in one place, for both Declare and LoadMapScenesNpclistDataComplete,
// so that either way of loading fills the same map by the same rules.
TableFile<MapSceneNpcListData> MarkerFile() {
    const auto markers = TableFile<MapNpcData>("MapNpc")
                             .Column(&MapNpcData::Index, "Index")
                             .Column(&MapNpcData::PosX, "PosX")
                             .Column(&MapNpcData::PosY, "PosY")
                             .Column(&MapNpcData::PosZ, "PosZ")
                             .Column(&MapNpcData::Type, "Type")
                             .Column(&MapNpcData::NpcId, "NpcId")
                             .Column(&MapNpcData::Sprit, "Sprit")
                             .Column(&MapNpcData::TextColor, "TextColor")
                             .Column(&MapNpcData::NpcName, "NpcName")
                             .Column(&MapNpcData::FunName, "FunName")
                             .Column(&MapNpcData::SpecialID, "LiveType")
                             .Column(&MapNpcData::RoleLevel, "RoleLevel");
    // Markers are kept by their Index within a list.
    return TableFile<MapSceneNpcListData>("map_scenes_npclist")
        .At("map_scenes_npclist/MapSceneNpcList")
        .Column(&MapSceneNpcListData::ID, "ID")
        .Column(&MapSceneNpcListData::GroupId, "GroupId", ListOf<std::string>(',', Empty::OnePiece))
        .Children(&MapSceneNpcListData::MapNpcDataList, &MapNpcData::Index, markers)
        .Into(MapData::mMapSceneNpcListDataList, &MapSceneNpcListData::ID, OnRepeat::Replace)
        .Each([](const Shared<MapSceneNpcListData>& list) {
            // Members are text but this map is keyed by number, hence the conversion. A list with
            // ID 10 and the group "11,12" also answers for 11 and 12.
            for (const std::string& member : list->GroupId)
                MapData::mMapSceneNpcListDataList.Set(Int64Or(member), list);
        });
}

}  // namespace

Vector2 SceneSimpleNpcData::MapPlace(float offsetX, float offsetZ) const {
    // The target is in scene coordinates and the mark in map coordinates, which lie lower by the
    // offset: target x 120 with offset 20 puts the mark at 100. PosX and PosZ are map coordinates
    // already and are returned as they are.
    if (Type == kMarkAtTarget) return {TargetX - offsetX, TargetZ - offsetZ};
    return {PosX, PosZ};
}

Vector3 SceneSimpleNpcData::WalkEnd(float offsetX, float offsetZ) const {
    // A target counts as set if x or z is not 0; TargetY alone does not count. A point whose mark
    // stands at its target uses the target even when it is all zeros.
    if (Type == kMarkAtTarget || TargetX != 0 || TargetZ != 0) return {TargetX, TargetY, TargetZ};
    // The reverse of MapPlace: a mark at x 100 with offset 20 leads to 120. The height has no
    // offset.
    return {PosX + offsetX, PosY, PosZ + offsetZ};
}

void MapData::Declare(Table& table) const {
    table.File<MapPrperty>("mapproperty")
        .Column(&MapPrperty::MapId, "mapId")
        .Column(&MapPrperty::MapName, "name")
        .Column(&MapPrperty::MinScale, "minScale", Strict<float>())
        .Column(&MapPrperty::MaxScale, "maxScale", Strict<float>())
        .Column(&MapPrperty::OriScale, "oriScale", Strict<float>())
        .Column(&MapPrperty::MapOffsetX, "offsetX", Strict<float>())
        .Column(&MapPrperty::MapOffsetY, "offsetY", Strict<float>())
        .Column(&MapPrperty::MapViewSize, "viewSize", Strict<float>())
        .Column(&MapPrperty::AncherX, "ancherX", Strict<float>())
        .Column(&MapPrperty::AncherY, "ancherY", Strict<float>())
        .Into(mMapDic, &MapPrperty::MapId, OnRepeat::Reject);

    // Only a description so far; the points end up in NpcList of the scene that encloses them.
    const auto points = TableFile<SceneSimpleNpcData>("SpecialPoint")
                            .Column(&SceneSimpleNpcData::PosX, "PosX")
                            .Column(&SceneSimpleNpcData::PosY, "PosY")
                            .Column(&SceneSimpleNpcData::PosZ, "PosZ")
                            .Column(&SceneSimpleNpcData::TargetX, "TargetPosX")
                            .Column(&SceneSimpleNpcData::TargetY, "TargetPosY")
                            .Column(&SceneSimpleNpcData::TargetZ, "TargetPosZ")
                            .Column(&SceneSimpleNpcData::BgSize, "BgWith")
                            .Column(&SceneSimpleNpcData::Type, "Type")
                            .Column(&SceneSimpleNpcData::Sprite, "Sprite")
                            .Column(&SceneSimpleNpcData::TextSize, "Size")
                            .Column(&SceneSimpleNpcData::TextColor, "TextColor", Parse(&HexToColor))
                            .Column(&SceneSimpleNpcData::ShowName, "ShowName")
                            .Column(&SceneSimpleNpcData::NpcName, "NpcName")
                            .Column(&SceneSimpleNpcData::SpecialID, "LiveType")
                            .Column(&SceneSimpleNpcData::RoleLevel, "RoleLevel");
    // Rows are filed by StoreScene and not by Into, because one scene needs several keys. The
    // table does not learn from that which map is filled, so Empties names it.
    table.File<SceneIdComparision>("sceneidcomparision")
        .Column(&SceneIdComparision::ID, "ID")
        .Column(&SceneIdComparision::SceneName, "Name")
        .Column(&SceneIdComparision::RegionId, "RegionId")
        .Column(&SceneIdComparision::ShowWorldBtn, "ShowWorldBtn")
        .Column(&SceneIdComparision::ShowMapBtn, "ShowMapBtn")
        .Column(&SceneIdComparision::ShowNpcList, "ShowNpcList")
        .Column(&SceneIdComparision::CanFindPath, "CanFindPath")
        .Column(&SceneIdComparision::GroupId, "GroupId", ListOf<std::string>(',', Empty::OnePiece))
        .Children(&SceneIdComparision::NpcList, points)
        .Each(&StoreScene)
        .Empties(mSceneNpcDic)
        .KeptOnClear();

    // These elements share the name SpecialPoint with the points of a scene, but belong to another
    // table and have other columns. An empty PosId gives a default SetPos, while other text must
    // pass StrictVector3.
    const auto items = TableFile<MapBigItemData>("SpecialPoint")
                           .Column(&MapBigItemData::ItemPosX, "ItemPosX")
                           .Column(&MapBigItemData::ItemPosY, "ItemPosY")
                           .Column(&MapBigItemData::MainMap, "MainMap")
                           .Column(&MapBigItemData::RotationZ, "RotationZ")
                           .Column(&MapBigItemData::Index, "Index")
                           .Column(&MapBigItemData::PosX, "PosX")
                           .Column(&MapBigItemData::PosY, "PosY")
                           .Column(&MapBigItemData::Type, "Type")
                           .Column(&MapBigItemData::IsLock, "IsLock")
                           .Column(&MapBigItemData::Desc, "Desc")
                           .Column(&MapBigItemData::Hint, "Hint")
                           .Column(&MapBigItemData::SceneId, "SceneId")
                           .Column(&MapBigItemData::Photo, "Photo")
                           .Column(&MapBigItemData::ScenePos, "ScenePos")
                           .Column(&MapBigItemData::SetPos, "PosId", Parse(&StrictVector3).IfEmpty({}))
                           .Column(&MapBigItemData::MapContentPos, "MapContentPos", Vector3Of())
                           .Column(&MapBigItemData::BaseType, "BaseType");
    table.File<MapBigData>("map_big_positon")
        .Column(&MapBigData::ID, "ID")
        .Children(&MapBigData::MapItemList, items)
        .Into(mMapBigItemDic, &MapBigData::ID, OnRepeat::Reject)
        .KeptOnClear();

    table.Add(MarkerFile());
}

// Reads an asset that is already at hand; the second argument is ignored. A list with an ID
// already in the map replaces the old one.
void MapData::LoadMapScenesNpclistDataComplete(const Any& asset, const Any&) { MarkerFile().Read(asset); }

Shared<MapPrperty> MapData::GetMapDataById(std::string_view mapId) { return mMapDic.Get(mapId); }

// Also accepts the id of a group member and then returns the shared scene, whose ID can differ
// from the one asked for.
Shared<SceneIdComparision> MapData::GetSceneNpcData(std::string_view sceneId) { return mSceneNpcDic.Get(sceneId); }

Shared<MapBigData> MapData::GetMapBigData(std::string_view worldMapId) { return mMapBigItemDic.Get(worldMapId); }

RowList<MapBigItemData> MapData::GetMapPossBySceneID(std::string_view worldMapId, int sceneId) {
    // One scene may have several items on a big map, so all matches are returned.
    return RowsWhere(FieldOf(GetMapBigData(worldMapId), &MapBigData::MapItemList),
                     [=](const MapBigItemData& item) { return item.SceneId == sceneId; });
}

// The key is a number here, while GetSceneNpcData takes the scene id as text.
Shared<MapSceneNpcListData> MapData::GetMapNpcData(int64_t sceneId) { return mMapSceneNpcListDataList.Get(sceneId); }

Color MapData::HexToColor(std::string_view hex) {
    // An empty cell is legal and means white, so it must be caught before the length check below,
    // which would throw.
    if (hex.empty()) return Color::White();
    // Only the first eight digits are read: "FF8000FF" gives 255, 128, 0, 255, and digits after
    // them are ignored. Text that cannot be decoded becomes an empty array and so fails the same
    // check as text that is too short; six digits give three channels and throw.
    const Bytes channels = FromHex(hex.substr(0, 8)).value_or(Bytes());
    if (channels.size() != 4) throw Error(std::string(hex) + " is no colour");
    return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

}  // namespace kage
