// Small tables of the open world: refresh points, keywords, base areas and climbing trees.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"
#include "config/world/point_data.h"

namespace kage {

// RefreshObjectParam1 is the NPC that appears at the points.
struct LocationInfo {
    int ID = 0;
    int RefreshObjectParam1 = 0;
    int SceneId = 0;
    List<PointData> LocationPoint;
};

class WorldRefreshLocationData : public IConfigData {
public:
    static Shared<LocationInfo> GetInfoByID(int id);
    // The last that names it.
    static Shared<LocationInfo> GetInfoByNpcID(int npcId);

    static inline RowMap<int, LocationInfo> mWorldLocateDic;

private:
    void Declare(Table& table) const override;
};

// A keyword that NPCs answer to.
struct TalkFontKey {
    int id = 0;
    std::string fontKey;
    int eventId = 0;
};

// This table and the two below load at their first query.
class BigWorldData : public IConfigData {
public:
    static Shared<TalkFontKey> GetItemDataById(int id);

    static inline RowMap<int, TalkFontKey> mFontKeyDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

struct BaseAreaSite {
    int sceneId = 0;
    int layer = 0;
    std::string award;
    std::string name;
    std::string imageName;
    int minLevel = 0;
    int maxLevel = 0;
};

struct BaseDataItemData {
    int id = 0;
    int minLevel = 0;
    int maxLevel = 0;
    RowList<BaseAreaSite> siteData;
};

class BaseAreaDataManager : public IConfigData {
public:
    static void CheckInited();
    static Shared<BaseDataItemData> GetBaseAreaDataById(int id);
    static int GetDataCount();

    static inline RowMap<int, BaseDataItemData> mBaseAreaDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

// uPosition lies straight above Position.
struct PlayerClimbingItem {
    uint8_t Index = 0;
    Vector3 Position;
    Vector3 uPosition;
    float AY = 0;
    float Radius = 0;
};

// Group lists the scenes, and Level is the lowest role level.
struct PlayerClimbingScene {
    uint16_t ID = 0;
    List<int> Group;
    uint16_t Level = 0;
    Shared<RowList<PlayerClimbingItem>> Points;
};

class PlayerClimbingTreeData : public IConfigData {
public:
    void Clear() override;

    // Of the first tree that fits, whatever the levels of those after it.
    static Shared<RowList<PlayerClimbingItem>> GetClimbingPointsBySceneAndLevel(int sceneID, uint16_t level);

    static inline RowMap<uint16_t, PlayerClimbingScene> mPlayerClimbingData;
    static inline bool mInited = false;
    static inline bool mShowClimbHandle = false;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
