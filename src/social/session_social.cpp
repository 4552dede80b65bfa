/*
 * Implements the session's social interface by forwarding each call to the mutual system, the
 * provider manager, the chat data or the guild hostility data. The adapter has no fields, and the
 * chat manager is fetched through Instance() on each call, so no pointer to it is kept here.
 */
#include "social/session_social.h"

#include "net/session/services/social.h"
#include "social/chat_local_data_manager.h"
#include "social/data_provider_manager.h"
#include "social/guild_hostile_data_manager.h"
#include "social/mutual_system.h"

namespace kage {
namespace {

class SocialData final : public SocialService {
public:
    void RegisterCallback(const Shared<GameReceiver>& receiver, bool clear) override {
        MutualSystem::RegistCallback(receiver, clear);
    }
    void UnregisterCallback(const Shared<GameReceiver>& receiver) override { MutualSystem::UnregistCallback(receiver); }
    void ResetProviders() override { DataProviderManager::Reset(); }
    void OnRoleList(const List<std::string>& roleNames) override {
        ChatLocalDataManager::Instance()->OnRoleList(roleNames);
    }
    void OnDeleteRoleRefused() override { ChatLocalDataManager::Instance()->OnDeleteRoleRefused(); }
    void OnDeleteRoleSent(std::string_view playerName) override {
        ChatLocalDataManager::Instance()->OnDeleteRoleSent(playerName);
    }
    // Returns a copy, so the caller's path does not follow later changes to the manager's.
    std::string SaveChatDataPath() const override { return ChatLocalDataManager::Instance()->mSaveChatDataPath; }
    std::string GetSavePath(std::string_view playerName) const override {
        return ChatLocalDataManager::Instance()->GetSavePath(playerName);
    }
    void ClearChatHistory() override { ChatLocalDataManager::Instance()->Clear(); }
    void UpdateToKillData(std::string_view text) override { GuildHostileDataManager::UpdateToKillData(text); }
    void UpdateHostileData(std::string_view text) override { GuildHostileDataManager::UpdateHostileData(text); }
};

}  // namespace

SocialService& SessionSocial() {
    // Built on the first call and shared by all later ones; the reference stays valid until static
    // destruction.
    static SocialData social;
    return social;
}

}  // namespace kage
