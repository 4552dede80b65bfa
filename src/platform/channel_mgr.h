// Sign-in and payment through the channel's SDK.
#pragma once

#include <string_view>

#include "engine/core/manager.h"

namespace kage {

class ChannelMgr : public Manager<ChannelMgr> {
public:
    void InitWithCallbackObject(std::string_view objectName);
    void Init(bool debug, int language);
    void ShowFloat(bool show, int pos);
    void LogEvent(std::string_view eventName, Shared<Map<std::string, std::string>> param, int trackType);

    void InitShopInfo();
    void KotrelSetAny(std::string_view funName, std::string_view param);
    void SetUserInfo(int level, std::string_view roleId, std::string_view roleName, std::string_view serverId,
                     std::string_view serverName, std::string_view serverType, int vipLevel);
};

}  // namespace kage
