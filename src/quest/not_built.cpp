/*
 * Gives three QuestManager members bodies that ignore their arguments and only invoke NOT_BUILT.
 */
#include "base/not_built.h"

#include "quest/quest_manager.h"

namespace kage {

void QuestManager::PlayQuestCG(int, int64_t) { NOT_BUILT(); }

void QuestManager::QuestOpenPanel(Shared<QuestCriteriaItem>) { NOT_BUILT(); }

void QuestManager::ShowTalkDialog(Shared<TalkDialogPanelData>) { NOT_BUILT(); }

}  // namespace kage
