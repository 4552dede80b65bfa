/*
 * Packs each request into one GameCommand::SendCustom call: a message header, a sub-message id,
 * then the arguments. The header picks the family (quest, answer, gather or QTE) and sub ids are
 * numbered anew within each, so 1 is accept under quest but begin under gather. Nothing is stored
 * or returned here, and SendBreakAutoQuest is the one sender that checks a condition first.
 */
#include "net/model/custom_header.h"
#include "net/model/role_prop_query_mgr.h"
#include "net/transport/game_command.h"
#include "quest/quest_data_provider.h"

namespace kage {

// The form for requests that carry a loop id; the liberty submit and the removal pass 0 for it, so
// their messages keep the same layout.
void QuestDataProvider::SendOpr(int subId, int64_t questId, int64_t loopId) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_QUEST, subId, questId, loopId);
}

void QuestDataProvider::SendLibertySubmit(int64_t questId) {
    SendOpr(QUEST_SUB_CLIENT_LIBERTYSUBMIT_QUEST, questId, 0);
}

void QuestDataProvider::SendRemoveTask(int64_t questId) { SendOpr(QUEST_SUB_CLIENT_DELETE_QUEST, questId, 0); }

void QuestDataProvider::SendAutoQuest(int64_t questId) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_QUEST, int{QUEST_SUB_CLIENT_EXCUTE_AUTO}, questId);
}

// The explicit 64-bit value selects the other overload; passing the int as it is would make this
// function call itself without end.
void QuestDataProvider::SendAutoQuest(int questId) { SendAutoQuest(int64_t{questId}); }

void QuestDataProvider::SendBreakAutoQuest() {
    // At zero or below there is no automatic run to break, so no message goes out.
    if (RolePropQueryMgr::AutoQuest() <= 0) return;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_QUEST, int{QUEST_SUB_CLIENT_BREAK_AUTO});
}

void QuestDataProvider::SendSwitchGroup(int64_t questId) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_QUEST, int{QUEST_SUB_CLIENT_SWITCH_GROUP}, questId);
}

void QuestDataProvider::SendAutoFight(int flag) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_QUEST, int{QUEST_SUB_CLIENT_MEM_AUTO_FIGHT}, flag);
}

void QuestDataProvider::SendUpdateQuest(int64_t criteriaId) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_QUEST, int{QUEST_SUB_CLIENT_UPDATE_QUEST}, criteriaId);
}

void QuestDataProvider::SendToolChange() {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_QUEST, int{QUEST_SUB_CLIENT_TOOL_CHANGE});
}

void QuestDataProvider::SendGetAnswerMsg(int64_t criteriaId) {
    GameCommand::SendCustom(CustomHeader::MSG_CLIENT_CUSTOMMSG_QUEST_ANSWER_MSG,
                            int{QUEST_ANSWER_CS_SUB_MSG_REQUESTQUESTION}, criteriaId);
}

void QuestDataProvider::SendBeginGatherMsg() {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GATHER_MSG, int{GATHER_SUB_CLIENT_BEGIN_GATHER});
}

// The values follow the sub id in this order, with configId as 64 bits between two ints.
void QuestDataProvider::SendFinishGatherMsg(int gatherType, int64_t configId, int index) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GATHER_MSG, int{GATHER_SUB_CLIENT_FINISH_GATHER}, gatherType,
                            configId, index);
}

void QuestDataProvider::SendBreakGatherMsg() {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GATHER_MSG, int{GATHER_SUB_CLIENT_BREAK_GATHER});
}

// The server reads the id as 64 bits.
void QuestDataProvider::SendStartQte(int qteId) {
    GameCommand::SendCustom(CustomHeader::MSG_CLIENT_CUSTOMMSG_QTE_MSG, int{QTE_CS_SUB_MSG_Start}, int64_t{qteId});
}

}  // namespace kage
