// The delegations: the daily and the timed activities, and the rewards for the activity value that they earn.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

enum class NinjaDelegaId { NinjaDelegaId_Adventure = 39 };

// A time slot of the day.
struct TimeTableItem {
    int Type = 0;
    std::string TimeStr;
};

struct NinjaDelegaAwardItem {
    int ID = 0;
    int ActivityValue = 0;
    std::string ItemList;
};

struct NinjaDelegaItem {
    int ID = 0;
    std::string ActivityName;
    int FunctionSwitch = 0;
    int ActivityType = 0;
    List<int> ActivityTip;
    std::string ActivityDesc;
    int LimitLevel = 0;
    std::string ActivityIcon;
    std::string ActivityTimeIcon;
    int Index = 0;
    int OnceActivityValue = 0;
    int Team = 0;
    std::string TimeDesc;
    int IsNotShowDaily = 0;
    // Its time slots, by day of the week.
    Map<int, List<int>> TimeType;
    std::string Info;
    int DoWay = 0;
    int MaxActivityValue = 0;
    List<int64_t> AwardList;
    int GoType = 0;
    std::string PanelName;
    int64_t NpcId = 0;
    int SceneID = 0;
    Vector3 Pos;
    std::string ButtonName;
    std::string CustomType;
    int Recommend = 0;
    std::string Mark;
    int RequireNum = 0;
    int OtherNum = 0;
    std::string GotoImgName;
    List<std::string> ItemIds;
    int RecommendFriend = 0;
    int ComplateCountChange = 0;
    int NeedTeam = 0;
    int NeedGuild = 0;
    int ExtraRewardTime = 0;
    std::string ExtraReward;
    int HideWhenClose = 0;
    int ActType = 0;
    // No column fills it.
    int Solo = 0;
    int FilterIcon = 0;
    std::string RequireNumProp;
    std::string GameScene;
    std::string MainType;
    int NoticeType = 0;
    std::string ActTips;

    // The ids in GameScene.
    PROPERTY List<int> ActivitySceneList() const;
    bool IsInActivitySceneID(int sceneId) const { return ActivitySceneList().Contains(sceneId); }
};

class NinjaDelegaData : public IConfigData {
public:
    Shared<RowMap<int, NinjaDelegaItem>> GetOneTypeDailyItem(int activityType) const;
    static Shared<NinjaDelegaItem> GetDailyItem(int activityType, int id);
    // Of an id that several types have, the first of these gives the last row and the second that of the first type.
    static Shared<NinjaDelegaItem> GetDailyItem(int id);
    static Shared<NinjaDelegaItem> GetDailyItemByID(int id);
    // The daily activities that have an NPC.
    static RowList<NinjaDelegaItem> GetNinJaNpcs();

    static Shared<NinjaDelegaItem> GetTimeTableItemByID(int id);
    // The first timed activity of that slot whose feature is switched on.
    static Shared<NinjaDelegaItem> GetDailyItemByWeekAndTime(int weekDay, int slot);
    static int GetTimeTypeCount() { return mTimeTableList.Count(); }
    static std::string GetTimeStrByType(int slot);

    static Shared<NinjaDelegaAwardItem> GetAwardItemByValue(int activityValue);

    // By activity type, then by id.
    static inline NestedRowMap<int, int, NinjaDelegaItem> mDailyDic;
    static inline RowList<TimeTableItem> mTimeTableList;
    static inline RowMap<int, NinjaDelegaAwardItem> mAwardItemDic;
    static inline RowList<NinjaDelegaItem> mTimeTableItmeList;
    static inline RowMap<int, NinjaDelegaItem> mAttrDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
