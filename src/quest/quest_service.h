// The quests as the session and the units see them.
#pragma once

namespace kage {

class QuestService;

// Reads and writes the QuestManager there is at each call.
QuestService& QuestManagerService();

}  // namespace kage
