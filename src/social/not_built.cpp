#include "base/not_built.h"

#include "social/chat_local_data_manager.h"

namespace kage {

void ChatLocalDataManager::DeleteAllChatMessage(std::string_view) { NOT_BUILT(); }

}  // namespace kage
