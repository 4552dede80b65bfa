// The private chat history kept on the device, for the network below its keeper (social's ChatLocalDataManager),
// which implements it (social/chat_history_service.h): the history follows the role that is chosen or deleted. Each
// call is the keeper's of the same name.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/list.h"

namespace kage {

class NO_SCRIPT ChatHistoryService {
public:
    // The folder in use, or empty before its first use.
    virtual std::string SaveChatDataPath() const = 0;
    virtual std::string GetSavePath(std::string_view playerName) const = 0;
    virtual void Clear() = 0;
    virtual void OnDeleteRoleSent(std::string_view playerName) = 0;
    virtual void OnRoleList(const List<std::string>& roleNames) = 0;
    virtual void OnDeleteRoleRefused() = 0;

protected:
    ~ChatHistoryService() = default;
};

}  // namespace kage
