#include "social/session_social.h"

#include "net/session/services/social.h"
#include "social/chat_local_data_manager.h"
#include "social/data_provider_manager.h"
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
};

}  // namespace

SocialService& SessionSocial() {
    static SocialData social;
    return social;
}

}  // namespace kage
