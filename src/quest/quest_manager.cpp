#include "quest/quest_manager.h"

namespace kage {

bool QuestManager::Excuting() const { return isExcuting; }

}  // namespace kage
