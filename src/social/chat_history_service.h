// The chat history's keeper as the network below it sees it.
#pragma once

namespace kage {

class ChatHistoryService;

// Calls ChatLocalDataManager's instance at each call.
ChatHistoryService& KeptChatHistory();

}  // namespace kage
