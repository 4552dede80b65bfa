/*
 * Passes each call of the ChatHistoryService interface on to the ChatLocalDataManager instance, so
 * that code holding only the interface can clear the history, ask for its folders and report how a
 * role deletion went.
 */
#include "social/chat_history_service.h"

#include "net/transport/services/chat_history.h"
#include "social/chat_local_data_manager.h"

namespace kage {
namespace {

// Holds no state of its own; the manager is fetched anew in each method.
class LocalChatHistory final : public ChatHistoryService {
public:
    std::string SaveChatDataPath() const override { return ChatLocalDataManager::Instance()->mSaveChatDataPath; }
    std::string GetSavePath(std::string_view playerName) const override {
        return ChatLocalDataManager::Instance()->GetSavePath(playerName);
    }
    void Clear() override { ChatLocalDataManager::Instance()->Clear(); }
    void OnDeleteRoleSent(std::string_view playerName) override {
        ChatLocalDataManager::Instance()->OnDeleteRoleSent(playerName);
    }
    void OnRoleList(const List<std::string>& roleNames) override {
        ChatLocalDataManager::Instance()->OnRoleList(roleNames);
    }
    void OnDeleteRoleRefused() override { ChatLocalDataManager::Instance()->OnDeleteRoleRefused(); }
};

}  // namespace

ChatHistoryService& KeptChatHistory() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static LocalChatHistory history;
    return history;
}

}  // namespace kage
