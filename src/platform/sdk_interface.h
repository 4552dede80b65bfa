// A second road to a publisher's SDK, one that lives in the host's activity. The game itself goes through ChannelMgr.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/any.h"
#include "base/delegate.h"
#include "base/json.h"
#include "base/list.h"

namespace kage {

// Builds a JSON object whose values are all strings.
class ForceParams {
public:
    // A bool is "1" or "0". A repeated key throws Error.
    void AddParam(const Any& key, const Any& value);
    // Empty if nothing was added.
    std::string End() const;

private:
    Json paramsMap;
};

// An operation does nothing unless the platform's class says otherwise.
using LogininSucHandler = Delegate<void(const Any& data)>;
using Logouthandler = Action;

class NO_SCRIPT SDKInterface {
public:
    static SDKInterface& Instance();
    virtual ~SDKInterface() = default;

    virtual void initSdk(bool /*isSandbox*/, std::string_view /*language*/) {}
    virtual void login() {}
    virtual void switchAccount() {}
    virtual void setLanguage(std::string_view /*language*/) {}
    virtual void setSDKUserInfo(std::string_view /*serverID*/, std::string_view /*serverName*/,
                                std::string_view /*serverType*/, std::string_view /*roleID*/,
                                std::string_view /*roleName*/, int /*level*/, int /*vipLevel*/) {}
    virtual void showMenu(bool /*isShow*/, int /*position*/) {}
    virtual void setArea(std::string_view /*area*/) {}
    virtual std::optional<std::string> getUserInfo() { return std::nullopt; }
    virtual void showPersonalCenterPage() {}
    virtual void purchaseProduct(std::string_view /*productID*/, double /*amounts*/, int /*gameCoins*/,
                                 std::optional<std::string> /*currencyCode*/) {}
    virtual void setExtendValue(std::string_view /*extendValue*/) {}
    virtual void showBBS() {}
    virtual void showCustomerServicePage() {}
    virtual void showFeedBackPage() {}
    virtual void shareLinkToFacebook(std::string_view /*link*/) {}
    virtual void shareImageToFacebook(std::string_view /*imgPath*/) {}
    virtual void connectFacebook() {}
    virtual void shareByTwitter(std::string_view /*content*/, std::string_view /*imagePath*/,
                                std::string_view /*url*/) {}
    virtual void trackEvent(int /*trackType*/, std::string_view /*eventName*/, std::string_view /*eventParams*/) {}
    virtual void showLine() {}
    virtual void showVK() {}
    virtual std::optional<std::string> getChannelInfo() { return std::nullopt; }
    virtual void sendRequest(int /*actionType*/, std::string_view /*objectID*/, std::string_view /*uids*/,
                             std::string_view /*message*/) {}
    virtual void getFriendsList(int /*type*/, int /*limit*/, bool /*isNext*/, bool /*fromBegin*/) {}

    LogininSucHandler OnLoginSuc;
    Logouthandler OnLogout;

protected:
    SDKInterface() = default;
};

class NO_SCRIPT SDKInterfaceAndroid : public SDKInterface {
public:
    // Throws Error if the host has no activity.
    SDKInterfaceAndroid();

    void initSdk(bool isSandbox, std::string_view language) override;
    void login() override;
    void switchAccount() override;
    void setLanguage(std::string_view language) override;
    void setSDKUserInfo(std::string_view serverID, std::string_view serverName, std::string_view serverType,
                        std::string_view roleID, std::string_view roleName, int level, int vipLevel) override;
    void showMenu(bool isShow, int position) override;
    void setArea(std::string_view area) override;
    std::optional<std::string> getUserInfo() override;
    void showPersonalCenterPage() override;
    void purchaseProduct(std::string_view productID, double amounts, int gameCoins,
                         std::optional<std::string> currencyCode) override;
    void showBBS() override;
    void showCustomerServicePage() override;
    void showFeedBackPage() override;
    void shareLinkToFacebook(std::string_view link) override;
    void shareImageToFacebook(std::string_view imgPath) override;
    void connectFacebook() override;
    void shareByTwitter(std::string_view content, std::string_view imagePath, std::string_view url) override;
    void trackEvent(int trackType, std::string_view eventName, std::string_view eventParams) override;
    void showLine() override;
    void showVK() override;
    std::optional<std::string> getChannelInfo() override;
    void sendRequest(int actionType, std::string_view objectID, std::string_view uids,
                     std::string_view message) override;
    void getFriendsList(int type, int limit, bool isNext, bool fromBegin) override;
    void getProducts(std::string_view productIDs);

    // These log the activity's errors instead of throwing them.
    void SDKCall(std::string_view method, const List<Any>& params = {});
    template <class T>
    std::optional<T> SDKCallFor(std::string_view method, const List<Any>& params = {}) {
        return SafeCall(method, params).TryAs<T>();
    }

private:
    static Any SafeCall(std::string_view method, const List<Any>& params);
};

class NO_SCRIPT SDKInterfaceDefault : public SDKInterface {
public:
    SDKInterfaceDefault();

    void login() override;
    void showMenu(bool isShow, int position) override;
    // Throws Error.
    void setExtendValue(std::string_view extendValue) override;
};

}  // namespace kage
