// The instanced stages: copies and their chapters, and the dungeons for several players.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// SceneId is the copy's own scene, and TargetScene the one that its door stands in.
struct CopyItem {
    int64_t Id = 0;
    std::string Name;
    int BeginStoryId = 0;
    int EndStoryId = 0;
    std::string Unlocklevel;
    int LevelLimit = 0;
    int SceneId = 0;
    std::string DropIcons;
    int LimitCount = 0;
    std::string StarCond1;
    std::string StarCond2;
    int RecoFightVal = 0;
    int Time = 0;
    std::string pathStr;
    int Level = 0;
    int TargetScene = 0;
    std::string posStr;
    std::string Num;
    int64_t FuncNpcID = 0;
    std::string BattleInfo;
    std::string BattlePhoto;
    int64_t PartnerID = 0;
    std::string FirstDropIcons;
    bool TempPartnerBattle = false;
    int Difficult = 0;
    int64_t FirstAwardId = 0;
    int64_t SweepAwardId = 0;
    std::string LockPartner;

    // The door: "x,z" or "x,y,z".
    PROPERTY Vector3 pos();
    // Parsed at the first reading; nothing for an empty cell.
    PROPERTY Shared<List<Vector3>> Path();

    Vector3 mPos;
    Shared<List<Vector3>> mPath;
};

class ChapterData : public IConfigData {
public:
    static Shared<CopyItem> GetCopyDataByID(int64_t id);
    static Shared<CopyItem> GetCopyDataBySceneID(int sceneID);
    static bool IsDifficult(int64_t id);
    // A chapter's id is that of its copies, with the last three digits 0.
    static Shared<RowList<CopyItem>> GetCopyLevelList(int64_t id);
    static int GetCopyLevelCount(int64_t id);
    static Shared<RowList<CopyItem>> GetTargetScenes(int sceneId);

    static Shared<List<int64_t>> GetChapterIDsByNPC(int64_t npcID);
    // Whether any of the copies is an ordinary one or, unless `simple`, a difficult one, going by its id.
    static bool HasCopyBy(int64_t npcID, bool simple);
    static bool HasCopyBy(Shared<List<int64_t>> chapterIDs, bool simple);

    static inline RowGroups<int64_t, CopyItem> mCopyDic;
    static inline RowMap<int64_t, CopyItem> mCopyItemDic;
    static inline RowGroups<int, CopyItem> mTargetScenceDoor;
    static inline Map<int64_t, Shared<List<int64_t>>> npcID2CopyIDDic;

private:
    void Declare(Table& table) const override;
};

struct ChapterItem {
    int64_t Id = 0;
    std::string Name;
    std::string NextLevel;
    int SoundId = 0;
    int TotalStar = 0;
    int Star1 = 0;
    int Star2 = 0;
    int Star3 = 0;
    std::string DropItems;
    std::string DropItem1;
    std::string DropItem2;
    std::string DropItem3;
};

class MainChapterData : public IConfigData {
public:
    static Shared<ChapterItem> GetChapterByID(int64_t id);

    static inline RowMap<int64_t, ChapterItem> mCopyDic;

private:
    void Declare(Table& table) const override;
};

// `scene` and `location` are those of the entrance.
struct MultiDataItem {
    int ID = 0;
    List<int64_t> SceneID;
    int BonusTime = 0;
    int Time = 0;
    List<Vector3> Path;
    int LeaveTime = 0;
    int scene = 0;
    Vector3 location;
    int64_t FuncNpcID = 0;
    int MinPlayer = 0;
    int MaxPlayer = 0;
    bool TeamWith = false;
    uint8_t TipStatus = 0;
    bool TempPartnerBattle = false;
    std::string Name;
    std::string Photo;
    std::string BattleInfo;
    int64_t PartnerID = 0;
    std::string LockPartner;
};

class MultiSceneData : public IConfigData {
public:
    static Shared<MultiDataItem> GetItemByID(int64_t id);
    static Shared<MultiDataItem> GetFuncNpcOpen(int id);
    static Shared<MultiDataItem> GetItemBySceneID(int sceneId);
    static Shared<RowList<MultiDataItem>> GetSceneDoors(int sceneId);
    static Shared<RowList<MultiDataItem>> GetMultiIDsByNPC(int64_t npcId);
    // Whether the table holds any of them.
    static bool HasCopyBy(const RowList<MultiDataItem>& dungeons);

    static inline RowMap<int64_t, MultiDataItem> mDataDic;
    static inline RowGroups<int, MultiDataItem> mTargetScenceDoor;
    static inline RowGroups<int64_t, MultiDataItem> npcID2CopyIDDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
