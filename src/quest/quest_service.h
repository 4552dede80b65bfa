// The quest driver as the units see it.
#pragma once

namespace kage {

class QuestService;

// Reads and writes the QuestManager there is at each call.
QuestService& QuestManagerService();

}  // namespace kage
