// The escorts' manager as the scene tier sees it.
#pragma once

namespace kage {

class QuestFlowNpcService;

// Calls the QuestFlowNpcManager there is at each call.
QuestFlowNpcService& FlowNpcManagerService();

}  // namespace kage
