// The quests as the session sees them.
#pragma once

namespace kage {

class QuestService;

QuestService& SessionQuests();

}  // namespace kage
