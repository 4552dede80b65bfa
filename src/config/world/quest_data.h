// The quests and their criteria, and the one reader of the local player's quest records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data_item.h"

namespace kage {

struct QuestItem {
    int64_t ID = 0;
    std::string Name;
    uint8_t Type = 0;
    int AwardID = 0;
    int Distance = 0;
    int SceneID = 0;
    bool Step = false;
    bool LibertySubmit = false;
    bool CloneType = false;
    bool NeedGroup = false;
    bool NotFindPath = false;
    std::string Title;
    std::string UnAcceptInfo;
    std::string UnAcceptDetails;
    std::string CompleteInfo;
    std::string CompleteDetails;
    std::string UnCompleteDetails;
    Shared<IdCounts> itemList;
    Shared<IdCounts> itemCondition;
    int64_t AcceptNpc = 0;
    int64_t SubmitNpc = 0;
    std::string AceeptNpcDlg;
    std::string DoingNpcDlg;
    std::string SubmitNpcDlg;
    List<int64_t> preQuestList;
    List<int64_t> postQuestList;
    List<int64_t> CriteriaList;
    std::string AcceptLimit;
    int AcceptAreaID = 0;
    int SubmitAreaID = 0;
    Vector3 AcceptNpcPos;
    Vector3 SubmitNpcPos;
    Vector3 GroupPos;
    uint8_t CanAcceptShowInLeft = 0;
    uint8_t AcceptIsTop = 0;
    std::string AcceptEffect;
    int AcceptEffectTime = 0;
    std::string Prefix;
    std::string PanelPrefix;
    std::string SelectQuestString;
    uint8_t SelectQuestStar = 0;
    std::string SelectQuestList;
    List<int64_t> CanAcceptDisplayNpc;
    List<int64_t> DoingDisplayNpc;
    List<int64_t> CompleteDisplayNpc;
    List<int64_t> CanAcceptHideNpc;
    List<int64_t> DoingHideNpc;
    List<int64_t> CompleteHideNpc;
};

// The flag over an NPC for a quest in some state. Type 0 stands for any.
struct QuestShowFlagInfo {
    int QuestType = 0;
    int QuestState = 0;
    std::string FlagIcon;
    std::optional<std::string> MapIcon;
    int Weight = 0;
};

struct QuestItemCount {
    int64_t ID = 0;
    int Count = 0;
};

class QuestData : public IConfigData {
public:
    // Reads nothing again until Clear.
    void Init() override;
    void Clear() override;
    PROPERTY static bool QuestDataLoaded() { return questDataLoaded; }

    static Shared<QuestItem> GetQuestItem(int64_t questId);
    static bool IsPostQuest(int64_t questId, int64_t preId);
    static std::optional<List<int64_t>> GetCriteriaList(int questId);
    static Shared<IdCounts> GetItemList(int64_t questId);
    static Shared<IdCounts> GetItemCondition(int64_t questId);
    static Shared<QuestShowFlagInfo> GetQuestShowFlagInfo(int QuestType, int QuestState);
    // Whether the server wants to be told when such an NPC appears.
    static bool IsNeedCreateEvent(int64_t npcId);

    // The player's records, read as they are now into new objects. Without a player there is nothing.
    static void GetServerData(RowList<QuestDataItem>& questList, RowList<SubQuestDataItem>& subQuestList);
    static Shared<QuestDataItem> GetOneServerData(int64_t questID);
    static Shared<QuestDataItem> GetOneTaskByRow(int row);
    static Shared<QuestDataItem> GetOneCanAcceptByID(int64_t questId);
    static Shared<QuestDataItem> GetOneCanAcceptByRow(int row);
    static RowList<QuestDataItem> GetCanAcceptTaskList();
    static Shared<SubQuestDataItem> GetOneCriteriaByID(int64_t criteriaId);
    static Shared<SubQuestDataItem> GetOneCriteriaByRow(int row);
    static bool IsIgnoreRedPoint(int64_t quest_id);

    // The labels before a quest's name, in the tracker and in the quest panel. Its criterion's holds over its own.
    static std::string GetQuestPrefix(int64_t questId);
    static std::string GetQuestPanelPrefix(int64_t questId);

    // The first of the player's criteria and quests that names the NPC decides. If none does, both are false.
    static bool NpcNeedDisplay(int64_t npcID);
    static bool NpcNeedHide(int64_t npcID);

    static inline RowMap<int64_t, QuestItem> mQuestDic;
    static inline RowList<QuestShowFlagInfo> mQuestShowFlagList;
    static inline RowList<QuestShowFlagInfo> mDefaultShowFlagList;
    static inline List<int64_t> mBornEventNpcList;

private:
    void Declare(Table& table) const override;

    static inline bool questDataLoaded = false;
};

// Every getter takes a criterion's id, and gives nothing, 0 or false for one that the table lacks.
class QuestCriteriaData : public IConfigData {
public:
    static Shared<QuestCriteriaItem> GetQuestCriteriaItem(int64_t criteriaId);
    static Shared<IdCounts> GetKillNpcList(int64_t criteriaId);
    static Shared<IdCounts> GetRecoverItems(int64_t criteriaId);
    static Shared<IdCounts> GetUseItem(int64_t criteriaId);
    static Shared<IdCounts> GetGiveItems(int64_t criteriaId);
    static Shared<IdCounts> GetConvoyNpcList(int64_t criteriaId);

    static Shared<QuestCollectItem> GetCollectItemList(int criteriaId);
    static int GetCollectItemCount(int64_t criteriaId, int64_t itemId);
    static bool IsNeedSubmitItem(int64_t criteriaId, int64_t itemId);
    // The first of the items.
    static int64_t GetGriteriaCollectItem(int64_t criteriaId);

    // The first of the chapters.
    static int64_t GetCriteriaPassChapter(int64_t criteriaId);
    static bool IsNeedPassChapterScene(int64_t criteriaId, int64_t chapterId);
    static std::optional<List<int64_t>> GetNeedPassChapterScene(int64_t criteriaId);

    static inline RowMap<int64_t, QuestCriteriaItem> mQuestCriteriaDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
