// Sign-in, payment and sharing through the channel's SDK, which answers by calling this component's methods by name.
#pragma once

#include <string_view>

#include "engine/core/manager.h"
#include "platform/i_channel.h"

namespace kage {

// Hands the game's requests to the channel held in mChannel and takes the outcomes back through
// the On... methods. Most requests return nothing: a sign-in or a purchase is only started here,
// and its result arrives later as JSON text in a separate call. GetPlatform and KotrelGetAny are
// the exceptions and answer at once. Because the SDK finds the answering methods by name, their
// spelling is part of the contract, odd doublings included; a renamed method would no longer be
// found.
class ChannelMgr : public Manager<ChannelMgr> {
public:
    ChannelMgr();

    void InitWithCallbackObject(std::string_view name) { mChannel->InitWithCallbackObject(name); }
    void Init(bool debug, int language);
    // An `isNewLogin` of "0" signs the present user out first.
    void Login(int loginType, std::string_view isNewLogin);
    void SetUserInfo(int level, std::string_view roleId, std::string_view roleName, std::string_view serverId,
                     std::string_view serverName, std::string_view serverType, int vipLevel) {
        // The channel knows this call as SetRoleInfo. The arguments keep their order, and four
        // neighbouring ones are plain texts, so swapping two of them would still compile.
        mChannel->SetRoleInfo(level, roleId, roleName, serverId, serverName, serverType, vipLevel);
    }
    void Purchase(std::string_view productId, double amounts, std::string_view price, int gameCoins, int currency,
                  std::string_view productName, std::string_view productDesc) {
        mChannel->Purchase(productId, amounts, price, gameCoins, currency, productName, productDesc);
    }
    void InitShopInfo() { mChannel->InitShopInfo(); }
    void LogEvent(std::string_view eventName, Shared<Map<std::string, Any>> param, int trackType) {
        mChannel->LogEvent(eventName, param, trackType);
    }
    void Share(std::string_view content, std::string_view imgPath, std::string_view link,
               Shared<List<std::string>> shareType) {
        mChannel->Share(content, imgPath, link, shareType);
    }
    void ShowFloat(bool show, int pos) { mChannel->ShowFloat(show, pos); }
    void KotrelSetAny(std::string_view funName, std::string_view param) { mChannel->KotrelSetAny(funName, param); }
    // The result is the channel's own. The base IChannel gives `param` back unchanged, so an echo
    // can mean that the channel does not handle `funName`.
    std::string KotrelGetAny(std::string_view funName, std::string_view param) {
        return mChannel->KotrelGetAny(funName, param);
    }
    void SafeLandingSDKJudge() { mChannel->SafeLandingSDKJudge(); }
    void OpenUrl(std::string_view url) { mChannel->OpenUrl(url); }
    virtual void trackEvent(std::string_view eventName, std::string_view param) {
        mChannel->trackEvent(eventName, param);
    }
    CPlatform GetPlatform() { return mChannel->GetPlatform(); }

    // `price` is in US dollars.
    static void AttributionPurchase(std::string id, int price);
    void OnTokenReceived(const Any& sender, std::string_view token);

    // The answers. They carry tokens and orders, so none is logged.
    void OnLoginSuccessCallback(std::string_view json);
    // The text is a view that owns nothing, so whatever must outlast the call has to be copied out
    // of it.
    void OnOppoLoginSuccessCallback(std::string_view json);
    void OnHuaweiLoginSuccessCallback(std::string_view json);
    void OnUserInfoCallback(std::string_view json);
    void OnPaySuccessCallback(std::string_view json);
    void OnHuaweiPayCallback(std::string_view json);
    void OnOppoPayCallback(std::string_view json);
    void OnVivoPayCallback(std::string_view json);
    void OnonApplePaySuccessCallback(std::string_view json);
    void OnonApplePayFailCallback(std::string_view json);
    void OnQuerySuccessCallback(std::string_view json);
    void OnIOSQuerySuccessCallback(std::string_view json);
    void OnShareCallback(std::string_view json);

    // The SDK sends these too.
    void OnPaymentCallback(std::string_view) {}
    // The empty body gives the SDK's call a method to land on, and the text it brings is dropped.
    void OnLogoutCallback(std::string_view) {}
    void payCallbackAndroid(std::string_view) {}
    void OnonAppleLoginFailCallback(std::string_view) {}
    void OnonFBLoginFailCallback(std::string_view) {}
    void OnonGoogleLoginFailCallback(std::string_view) {}

private:
    // The forwarding methods use it unchecked, so it must hold a channel before the first of them
    // runs.
    Shared<IChannel> mChannel;
};

}  // namespace kage
