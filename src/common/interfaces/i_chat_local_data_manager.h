// What the chat keeps of the account's roles as they are listed, chosen and deleted, for the session and the sender:
// ChatLocalDataManager (social/chat_local_data_manager.h) implements it.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/list.h"

namespace kage {

class NO_SCRIPT IChatLocalDataManager {
public:
    virtual void OnRoleList(const List<std::string>& roleNames) = 0;
    virtual void OnDeleteRoleRefused() = 0;
    virtual void OnDeleteRoleSent(std::string_view playerName) = 0;
    // Its folder in use (mSaveChatDataPath), or empty before its first use; that of a role; and its Clear.
    virtual std::string SaveChatDataPath() const = 0;
    virtual std::string GetSavePath(std::string_view playerName) const = 0;
    virtual void Clear() = 0;

protected:
    ~IChatLocalDataManager() = default;
};

}  // namespace kage
