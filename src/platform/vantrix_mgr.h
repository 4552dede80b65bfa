// The Android channel. One build serves four stores; the store decides how to pay, and which method of ChannelMgr is
// answered.
#pragma once

#include "base/annotations.h"
#include "platform/i_channel.h"

namespace kage {

// The calls into the channel's SDK. Where the host lacks it, they do nothing.
class NO_SCRIPT VantrixAndroidInterface {
public:
    static Any Call(std::string_view method, const List<Any>& arguments = {}, Any withoutSdk = {});

    static void DoPay(std::string_view serial, std::string_view productId, std::string_view amount,
                      std::string_view price, std::string_view productName, std::string_view productDesc,
                      std::string_view roleId, std::string_view answerMethod);
    // Vivo's long form, which sends no more than the short one.
    static void DoPay(std::string_view serial, std::string_view productId, std::string_view amount,
                      std::string_view price, std::string_view productName, std::string_view productDesc,
                      std::string_view serverName, std::string_view serverID, std::string_view roleName,
                      std::string_view roleId, std::string_view roleLevel);
};

class VantrixMgr : public IChannel {
public:
    void InitWithCallbackObject(std::string_view name) override;
    void Init(bool debug, int language) override;
    void SetDebugMode(bool debug) override;
    // Type 1 is Google and 2 is Facebook.
    void Login(int loginType, std::string_view isNewLogin) override;
    void SetRoleInfo(int level, std::string_view roleId, std::string_view roleName, std::string_view serverId,
                     std::string_view serverName, std::string_view serverType, int vipLevel) override;
    bool UpdateUserInfo(std::string_view strJson) override;
    void FlushUserInfo() override;
    void SwitchUser() override;
    void trackEvent(std::string_view eventName, std::string_view param) override;
    void Purchase(std::string_view productId, double amounts, std::string_view price, int gameCoins, int currency,
                  std::string_view productName, std::string_view productDesc) override;
    void Share(std::string_view content, std::string_view imgPath, std::string_view link,
               Shared<List<std::string>> shareType) override;
    void OpenUrl(std::string_view url) override;
    void KotrelSetAny(std::string_view funName, std::string_view param) override;
    std::string KotrelGetAny(std::string_view funName, std::string_view param) override;
    CPlatform GetPlatform() override;

private:
    CPlatform mPlatform = CPlatform::None;
};

}  // namespace kage
