/*
 * Defines three social methods whose bodies hold only NOT_BUILT; the parameters are unnamed
 * because none is read.
 */
#include "base/not_built.h"

#include "social/chat_local_data_manager.h"
#include "social/mutual_system.h"

namespace kage {

void ChatLocalDataManager::DeleteAllChatMessage(std::string_view) { NOT_BUILT(); }

void MutualSystem::RegistCallback(Shared<GameReceiver>, bool) { NOT_BUILT(); }

void MutualSystem::UnregistCallback(Shared<GameReceiver>) { NOT_BUILT(); }

}  // namespace kage
