// Where a quest leads the player now, and the requests through which the client tells the server about quests. No
// sender waits for an answer: the server answers by changing the quest records.
#pragma once

#include <cstdint>
#include <optional>

#include "base/annotations.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class IUnitObject;
struct QuestDataItem;

// Sub-messages of the quest message.
enum MSG_QuestSubClientMsg : int {
    QUEST_SUB_CLIENT_ACCEPT_QUEST = 1,
    QUEST_SUB_CLIENT_SUBMIT_QUEST = 2,
    QUEST_SUB_CLIENT_GIVEUP_QUEST = 4,
    QUEST_SUB_CLIENT_TRACK_QUEST = 5,
    QUEST_SUB_CLIENT_INTER_QUEST = 6,
    QUEST_SUB_CLIENT_AUTO_ACCEPT_QUEST = 7,
    QUEST_SUB_CLIENT_LIBERTYSUBMIT_QUEST = 8,
    QUEST_SUB_CLIENT_PLAY_CG = 9,
    QUEST_SUB_CLIENT_SWITCH_GROUP = 10,
    QUEST_SUB_CLIENT_BREAK_AUTO = 11,
    QUEST_SUB_CLIENT_EXCUTE_AUTO = 12,
    QUEST_SUB_CLIENT_MEM_AUTO_FIGHT = 13,
    QUEST_SUB_CLIENT_DELETE_QUEST = 14,
    QUEST_SUB_CLIENT_UPDATE_QUEST = 15,
    QUEST_SUB_CLIENT_SUBMIT_ITEM = 16,
    QUEST_SUB_CLIENT_EXIT_GROUP = 17,
    QUEST_SUB_CLIENT_TALK_PLAYER_POS = 18,
    QUEST_SUB_CLIENT_INTER_ACTION = 19,
    QUEST_SUB_CLIENT_REMOVE_REDPOINT = 20,
    QUEST_SUB_CLIENT_TOOL_CHANGE = 21,
    QUEST_SUB_CLIENT_OPENORCLOSE_AUTOHELP = 22,
};

enum MSG_GatherSubClientMsg : int {
    GATHER_SUB_CLIENT_BEGIN_GATHER = 1,
    GATHER_SUB_CLIENT_FINISH_GATHER = 2,
    GATHER_SUB_CLIENT_BREAK_GATHER = 3,
};

enum MSG_QuestAnswerSubClientMsg : int {
    QUEST_ANSWER_CS_SUB_MSG_REQUESTQUESTION = 1,
    QUEST_ANSWER_CS_SUB_MSG_ANSWERQUESTION = 2,
};

enum MSG_QTESubClientMsg : int {
    QTE_CS_SUB_MSG_Start = 1,
    QTE_CS_SUB_MSG_FinishStep = 2,
    QTE_CS_SUB_MSG_QuitQte = 3,
    QTE_CS_SUB_MSG_FailQte = 4,
    QTE_CS_SUB_MSG_SkipQte = 5,
};

class QuestDataProvider {
public:
    // Where the quest leads now: the NPC to go to, the quest or criterion that decides it, a position, and whether the
    // live NPC is to be looked up. What no rule sets keeps the caller's value.
    static void GetAutoFindPathObj(const Shared<QuestDataItem>& data, int64_t& npcId, int64_t& taskId,
                                   std::optional<Vector3>& pos, bool& getPos);
    // The same, with the position of the nearest living NPC where that applies; `flag` tells whether a position is
    // known, `found` whether such an NPC stands in the scene.
    static void GetNpcUnitPos(const Shared<QuestDataItem>& data, bool& flag, int64_t& npcId,
                              std::optional<Vector3>& pos, bool& found);
    // The nearest unit of that NPC config id.
    static void GetUnit(int64_t npcId, Ref<IUnitObject>& unit, bool& found);
    static bool GetUnit(int64_t npcId, Ref<IUnitObject>& unit);

    static void SendOpr(int subId, int64_t questId, int64_t loopId);
    static void SendLibertySubmit(int64_t questId);
    static void SendRemoveTask(int64_t questId);
    static void SendAutoQuest(int64_t questId);
    static void SendAutoQuest(int questId);
    // Only while the player runs quests automatically.
    static void SendBreakAutoQuest();
    static void SendSwitchGroup(int64_t questId);
    static void SendAutoFight(int flag);
    static void SendUpdateQuest(int64_t criteriaId);
    static void SendToolChange();
    static void SendGetAnswerMsg(int64_t criteriaId);
    static void SendBeginGatherMsg();
    static void SendFinishGatherMsg(int gatherType, int64_t configId, int index);
    static void SendBreakGatherMsg();
    static void SendStartQte(int qteId);
};

}  // namespace kage
