// The social data, for the session: the server's system texts, menus and speech that hang on the receiver, and what
// the chat keeps of the account's roles. The social folder implements it (social/session_social.h). Each call is that
// of the class named, and throws NullReference where that call would.
#pragma once

#include <string>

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

protected:
    ~SocialService() = default;
};

}  // namespace kage
