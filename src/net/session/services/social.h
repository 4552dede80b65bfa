// The social data, for the session and the sender: the server's system texts, menus and speech that hang on the
// receiver, what the chat keeps of the account's roles as they are chosen and deleted, and the guild feuds that the
// server names. The social folder implements it (social/session_social.h). Each call is that of the class named, and
// throws NullReference where that call would.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/list.h"
#include "base/shared.h"

namespace kage {

class GameReceiver;

class NO_SCRIPT SocialService {
public:
    // MutualSystem's. With `clear` it also forgets what it kept.
    virtual void RegisterCallback(const Shared<GameReceiver>& receiver, bool clear) = 0;
    virtual void UnregisterCallback(const Shared<GameReceiver>& receiver) = 0;
    // DataProviderManager's Reset.
    virtual void ResetProviders() = 0;
    // ChatLocalDataManager's.
    virtual void OnRoleList(const List<std::string>& roleNames) = 0;
    virtual void OnDeleteRoleRefused() = 0;
    virtual void OnDeleteRoleSent(std::string_view playerName) = 0;
    // Its folder in use (mSaveChatDataPath), or empty before its first use; that of a role; and its Clear.
    virtual std::string SaveChatDataPath() const = 0;
    virtual std::string GetSavePath(std::string_view playerName) const = 0;
    virtual void ClearChatHistory() = 0;
    // GuildHostileDataManager's: `text` is the server's list of guild ids.
    virtual void UpdateToKillData(std::string_view text) = 0;
    virtual void UpdateHostileData(std::string_view text) = 0;

protected:
    ~SocialService() = default;
};

}  // namespace kage
