#include "base/not_built.h"

#include "quest/balloon_oper.h"
#include "quest/copy_entry_checker.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"

namespace kage {

void BalloonOper::ChangeStatue() { NOT_BUILT(); }

void QuestManager::PlayQuestCG(int, int64_t) { NOT_BUILT(); }

void QuestManager::QuestOpenPanel(Shared<QuestCriteriaItem>) { NOT_BUILT(); }

void QuestManager::ShowTalkDialog(Shared<TalkDialogPanelData>) { NOT_BUILT(); }

void QuestFlowNpcManager::OnUpdate() { NOT_BUILT(); }

void QuestFlowNpcManager::CheckSceneFlowNpcClear(int) { NOT_BUILT(); }

void QuestFlowNpcManager::CheckCreateFlowNpc(int64_t) { NOT_BUILT(); }

bool QuestFlowNpcManager::CheckRoleFlow(int64_t) {
    NOT_BUILT();
    return false;
}

void QuestFlowNpcManager::RecoverNpcDataFromServer() { NOT_BUILT(); }

bool CopyEntryChecker::CheckNearCopyID(int64_t) const {
    NOT_BUILT();
    return false;
}

}  // namespace kage
