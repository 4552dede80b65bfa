/*
 * Puts the static quest-flow and quest-guide state back to its start for callers that know only
 * QuestService; the one instance is built on the first SessionQuests call and shared from then on.
 */
#include "quest/session_quests.h"

#include "net/session/services/quests.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"

namespace kage {
namespace {

class QuestFlow final : public QuestService {
public:
    void ResetFlow() override {
        QuestFlowNpcManager::mRecovered = false;
        QuestFlowNpcManager::mQuestFlowNpcList.Clear();
        QuestFlowNpcManager::mQuestFlowOtherSceneDic.Clear();
        QuestManager::mAlreadyGuideToDoTask = false;
    }
};

}  // namespace

QuestService& SessionQuests() {
    static QuestFlow quests;
    return quests;
}

}  // namespace kage
