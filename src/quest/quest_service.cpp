/*
 * Implements QuestService by forwarding to the static members of QuestManager and
 * QuestFlowNpcManager, so the adapter holds no state of its own.
 */
#include "quest/quest_service.h"

#include "app/core/services/quests.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"

namespace kage {
namespace {

class QuestManagerCalls final : public QuestService {
public:
    bool Exists() const override { return static_cast<bool>(QuestManager::Instance()); }
    bool Excuting() const override { return QuestManager::Excuting(); }
    void SetQuestOpenAutoFight(bool value) override { QuestManager::isQuestOpenAutoFight = value; }
    // Clears static state, which would otherwise outlast the session it belongs to.
    void ResetFlow() override {
        QuestFlowNpcManager::mRecovered = false;
        QuestFlowNpcManager::mQuestFlowNpcList.Clear();
        QuestFlowNpcManager::mQuestFlowOtherSceneDic.Clear();
        QuestManager::mAlreadyGuideToDoTask = false;
    }
};

}  // namespace

QuestService& QuestManagerService() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static QuestManagerCalls calls;
    return calls;
}

}  // namespace kage
