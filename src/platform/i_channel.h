// What a distribution channel can do for the game. Here it does nothing.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"

namespace kage {

enum class CPlatform { None, Vantrix_Trunk, Vantrix_Oppo, Vantrix_Huawei, Vantrix_Vivo };

class IChannel {
public:
    static constexpr std::string_view USER_INFO_ID = "USER_INFO_ID";
    static constexpr std::string_view USER_INFO_NAME = "USER_INFO_NAME";
    static constexpr std::string_view USER_INFO_LEVEL = "USER_INFO_LEVEL";
    static constexpr std::string_view USER_INFO_VIP_LEVEL = "USER_INFO_VIP_LEVEL";
    static constexpr std::string_view USER_INFO_BALANCE = "USER_INFO_BALANCE";
    static constexpr std::string_view USER_INFO_GUILD_NAME = "USER_INFO_GUILD_NAME";
    static constexpr std::string_view USER_INFO_SERVER_ID = "USER_INFO_SERVER_ID";
    static constexpr std::string_view USER_INFO_SERVER_NAME = "USER_INFO_SERVER_NAME";
    static constexpr std::string_view USER_INFO_CREATE_ROLE_TIME = "USER_INFO_CREATE_ROLE_TIME";

    virtual ~IChannel() = default;

    virtual void InitWithCallbackObject(std::string_view /*name*/) {}
    virtual void Init(bool /*debug*/, int /*language*/) {}
    virtual void SetDebugMode(bool /*debug*/) {}
    virtual void SetLanguage(int /*language*/) {}
    virtual void InitShopInfo() {}
    virtual void Login(int /*loginType*/, std::string_view /*isNewLogin*/) {}
    virtual void SetRoleInfo(int /*level*/, std::string_view /*roleId*/, std::string_view /*roleName*/,
                             std::string_view /*serverId*/, std::string_view /*serverName*/,
                             std::string_view /*serverType*/, int /*vipLevel*/) {}
    virtual bool UpdateUserInfo(std::string_view /*strJson*/) { return false; }
    virtual void FlushUserInfo() {}
    virtual void SwitchUser() {}
    virtual void SetGameArea(std::string_view /*area*/) {}
    virtual void ShowFloat(bool /*bShow*/, int /*pos*/) {}
    virtual void trackEvent(std::string_view /*eventName*/, std::string_view /*param*/) {}
    virtual void Purchase(std::string_view /*productId*/, double /*amounts*/, std::string_view /*price*/,
                          int /*gameCoins*/, int /*currency*/, std::string_view /*productName*/,
                          std::string_view /*productDesc*/) {}
    virtual void Share(std::string_view /*content*/, std::string_view /*imgPath*/, std::string_view /*link*/,
                       Shared<List<std::string>> /*shareType*/) {}
    virtual void LogEvent(std::string_view /*eventName*/, Shared<Map<std::string, Any>> /*param*/, int /*trackType*/) {}
    virtual void SafeLandingSDKJudge() {}
    virtual void OpenUrl(std::string_view /*url*/) {}
    virtual void KotrelSetAny(std::string_view /*funName*/, std::string_view /*param*/) {}
    virtual std::string KotrelGetAny(std::string_view /*funName*/, std::string_view param) {
        return std::string(param);
    }
    virtual CPlatform GetPlatform() { return CPlatform::None; }
};

// The user information of the publisher's account platform.
struct LoginResult {
    std::string uid;
    std::string token;
    std::string platform;
    std::string operation;
    std::string type;
};

}  // namespace kage
