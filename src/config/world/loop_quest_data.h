// The steps of the story line, and the groups of quests that are taken in rounds.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct QuestStepItem {
    int StoryStep = 0;
    List<int64_t> HideNpcList;
};

class QuestStepData : public IConfigData {
public:
    static Shared<QuestStepItem> GetQuestStepInfo(int storyStep);

    static inline RowMap<int, QuestStepItem> mQuestStepDic;

private:
    void Declare(Table& table) const override;
};

// NinjaId is the activity that the group belongs to.
struct LoopQuestItem {
    int64_t ID = 0;
    std::string Name;
    int NinjaId = 0;
    int64_t AcceptNpcId = 0;
    Vector3 AcceptNpcPos;
    int AcceptNpcScene = 0;
    List<std::string> SpeakList;
    std::string AcceptTalkID;
    std::string QuestPanelTitle;
    std::string QuestPanelContent;
    std::string QuestPanelDesc;
    int64_t ShowFlagNpcId = 0;
    int NotShowInNpcTalk = 0;
    int DisplayType = 0;
};

// A snapshot of a group that the player is in, or can take.
struct LoopQuestDataItem {
    int64_t loopQuestId = 0;
    int currLoop = 0;
    int totalLoop = 0;
    int currStep = 0;
    int totalStep = 0;
    int totalCount = 0;
    int64_t questId = 0;
    int flag = 0;
    int64_t npcId = 0;
};

class LoopQuestData : public IConfigData {
public:
    static Shared<LoopQuestItem> GetLoopQuestItem(int64_t questLoopID);

    // The groups in progress. The first replaces what the list held.
    static void GetQuestGroupDataArr(RowList<LoopQuestDataItem>& loopArr);
    static Shared<LoopQuestDataItem> GetOneQuestGroupDataByRow(int row);
    static Shared<LoopQuestDataItem> GetLoopDataByQuestID(int64_t quest_id);

    // The groups that can be taken. The first appends.
    static void GetCanLoopList(RowList<LoopQuestDataItem>& loopArr);
    static Shared<LoopQuestDataItem> GetOneCanLoop(int64_t quest_loop_id);
    // Whether a group that can be taken is unknown to the table, or the player is already in one of its activity.
    static bool IsAcceptedLoopQuest(int64_t quest_group_id);
    // Fills an empty list with the groups whose flag the player is to see: at most one of each activity.
    static void CanAcceptLoopQuest(RowList<LoopQuestDataItem>& loopArr);

    static inline RowMap<int64_t, LoopQuestItem> mLoopQuestDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
