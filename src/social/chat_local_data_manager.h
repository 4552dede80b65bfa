// The private chat history that is kept on the device.
#pragma once

#include <string_view>

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

class ChatLocalDataManager {
public:
    PROPERTY static Shared<ChatLocalDataManager> Instance() {
        static const auto instance = MakeShared<ChatLocalDataManager>();
        return instance;
    }

    void DeleteAllChatMessage(std::string_view playerName);
};

}  // namespace kage
