// Teams: what they form for, the titles of comrades, and their missions.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct TeamItem {
    int64_t id = 0;
    int maintype = 0;
    std::string maindesc;
    int type = 0;
    std::string desc;
    int minmember = 0;
    int maxmember = 0;
    int minlevel = 0;
    int maxlevel = 0;
    int64_t targetid = 0;
    bool select = false;
    int ActID = 0;
    std::string ext;
    int64_t NpcId = 0;
    Vector3 Pos;
    int SceneId = 0;
    int64_t partnerid = 0;
    uint8_t BtnHide = 0;
    uint8_t Robot = 0;
    bool NeedList = false;

    // Takes only the fields that the team panel shows; scripts rely on the rest being empty.
    static Shared<TeamItem> Clone(const TeamItem& src);
};

// A ball inside which nobody may follow the captain.
struct TeamFollow {
    int sceneId = 0;
    float posX = 0;
    float posY = 0;
    float posZ = 0;
    float radius = 0;
};

// What teams form for, in groups by `maintype`.
class TeamData : public IConfigData {
public:
    static Shared<TeamItem> GetItemById(int64_t id);
    static Shared<TeamItem> GetItemByTargetId(int64_t id);
    static Shared<RowList<TeamItem>> GetItem(int maintype);
    static List<int>& GetTypes();
    // The first target of the group that the player's level allows, or 0.
    static int64_t FindFirstChild(int maintype);
    static bool CanTeamFollow(int sceneId, float x, float y, float z);

    static inline RowMap<int64_t, TeamItem> mAllConfigDic;
    static inline RowGroups<int, TeamItem> mConfigDic;
    static inline List<int> mTypes;
    // No file fills it; scripts may.
    static inline RowGroups<int, TeamFollow> mFollowDic;

private:
    void Declare(Table& table) const override;
};

struct TeammateProvenceData {
    std::string id;
    int turnType = 0;
    std::string name;
    std::string provence;
};

struct ComradeCost {
    int id = 0;
    int colorType = 0;
    int cost = 0;
};

class TeammateData : public IConfigData {
public:
    static RowList<TeammateProvenceData>& GetDataList();
    static Shared<TeammateProvenceData> GetItemDataById(std::string_view id);
    static Shared<ComradeCost> GetUpCost(int colorType);

    static inline RowList<TeammateProvenceData> mTeammateList;
    static inline RowMap<int, ComradeCost> mComradeCostDic;

private:
    void Declare(Table& table) const override;
};

struct TeamSceneInfo {
    int ID = 0;
    std::string MissionName;
    std::string MissionPicture;
    int SceneID = 0;
    int Time = 0;
    int LeaveTime = 0;
    int DoingTaskLimit = 0;
    int64_t scene = 0;
    Vector3 location;
    int64_t FuncNpcID = 0;
    int TeamSceneType = 0;
    List<Vector3> Path;
};

// The missions for teams. It loads at its first query; of several rows that match, the last is found.
class TeamSceneData : public IConfigData {
public:
    static void CheckInited();
    static Shared<TeamSceneInfo> GetInfoByID(int id);
    static Shared<TeamSceneInfo> GetInfoByNpcID(int64_t id);
    static Shared<TeamSceneInfo> GetInfoByTaskID(int id);
    static Shared<TeamSceneInfo> GetInfoBySceneID(int id);

    static inline RowMap<int, TeamSceneInfo> mTeamSceneDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
