// The mini-maps, the scenes' names and special points, the world maps, and the NPC markers.
#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"
#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct MapPrperty {
    std::string MapId;
    std::string MapName;
    float MinScale = 0;
    float MaxScale = 0;
    float OriScale = 0;
    float MapOffsetX = 0;
    float MapOffsetY = 0;
    float MapViewSize = 0;
    float AncherX = 0;
    float AncherY = 0;
};

// A point drawn on a scene's map.
struct SceneSimpleNpcData {
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
    float TargetX = 0;
    float TargetY = 0;
    float TargetZ = 0;
    float BgSize = 0;
    std::string Type;
    std::string Sprite;
    int TextSize = 0;
    Color TextColor;
    std::string ShowName;
    std::string NpcName;
    int SpecialID = 0;
    int RoleLevel = 0;

    // Where the point's mark stands on its map, in the map's units, one to a metre from the map's offsets: a type "3"
    // mark at its target, a world point, and the others at their place as stored.
    Vector2 MapPlace(float offsetX, float offsetZ) const;
    // Where a walk to the point's mark ends, in the world: at its target, where a type "3" mark stands and where a
    // mark on a house or a shrine names one, before its door or at the foot of its steps, so that the walk finds a
    // route; else where the mark stands. For the other types a target at the world's origin counts as none.
    Vector3 WalkEnd(float offsetX, float offsetZ) const;
};

// One scene, and the group of scenes that it stands for.
struct SceneIdComparision {
    std::string ID;
    std::string SceneName;
    std::string RegionId;
    std::string ShowWorldBtn;
    int ShowMapBtn = 0;
    int ShowNpcList = 0;
    int CanFindPath = 0;
    List<std::string> GroupId;
    RowList<SceneSimpleNpcData> NpcList;
};

struct MapBigItemData {
    float ItemPosX = 0;
    float ItemPosY = 0;
    int MainMap = 0;
    float RotationZ = 0;
    int Index = 0;
    float PosX = 0;
    float PosY = 0;
    std::string Type;
    std::string IsLock;
    std::string Desc;
    std::string Hint;
    int SceneId = 0;
    std::string Photo;
    int ScenePos = 0;
    Vector3 SetPos;
    Vector3 MapContentPos;
    int BaseType = 0;
};

struct MapBigData {
    std::string ID;
    RowList<MapBigItemData> MapItemList;
};

struct MapNpcData {
    int64_t Index = 0;
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
    int Type = 0;
    int64_t NpcId = 0;
    std::string Sprit;
    std::string TextColor;
    std::string NpcName;
    std::string FunName;
    int SpecialID = 0;
    int RoleLevel = 0;
};

struct MapSceneNpcListData {
    RowList<MapNpcData> GetNpcListByType(int type) const;
    // In the order in which they first occur.
    List<int> GetNpcListTypes() const;

    int64_t ID = 0;
    List<std::string> GroupId;
    RowMap<int64_t, MapNpcData> MapNpcDataList;
};

// Clear leaves the scenes and the world maps, so that scenes keep their names until the next load.
class MapData : public IConfigData {
public:
    static Shared<MapPrperty> GetMapDataById(std::string_view mapId);
    static Shared<SceneIdComparision> GetSceneNpcData(std::string_view sceneId);
    static Shared<MapBigData> GetMapBigData(std::string_view worldMapId);
    static RowList<MapBigItemData> GetMapPossBySceneID(std::string_view worldMapId, int sceneId);
    static Shared<MapSceneNpcListData> GetMapNpcData(int64_t sceneId);
    // "rrggbbaa"; the empty text is white, and anything else throws.
    static Color HexToColor(std::string_view hex);
    // Reads the NPC markers anew from a table's asset.
    static void LoadMapScenesNpclistDataComplete(const Any& asset, const Any& user = {});

    static inline RowMap<std::string, MapPrperty> mMapDic;
    static inline RowMap<std::string, SceneIdComparision> mSceneNpcDic;
    static inline RowMap<std::string, MapBigData> mMapBigItemDic;
    static inline RowMap<int64_t, MapSceneNpcListData> mMapSceneNpcListDataList;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
