#include "base/not_built.h"

#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"

namespace kage {

void QuestManager::OnUpdate() { NOT_BUILT(); }

void QuestFlowNpcManager::OnUpdate() { NOT_BUILT(); }

}  // namespace kage
