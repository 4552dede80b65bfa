/*
 * Forwards the game's channel requests as named calls to the SDK class on the Android host. Login
 * and Purchase first ask GetPlatform for the store, because the store picks the name of the answer
 * method sent along with the request; neither reads a result itself. SetRoleInfo builds the role's
 * JSON and passes it on through UpdateUserInfo and FlushUserInfo. Init goes to the attribution
 * service instead and does not use the SDK wrapper.
 */
#include "platform/vantrix_mgr.h"

#include "base/json.h"
#include "base/numbers.h"
#include "common/global_data.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "config/core/text_data.h"
#include "engine/core/installed.h"
#include "host/android_host.h"
#include "host/sdk_services.h"
#include "net/model/game_scene_obj.h"
#include "net/model/role_prop_query_mgr.h"
#include "platform/android_interface.h"
#include "platform/channel_mgr.h"
#include "platform/config_url_data.h"

namespace kage {
namespace {

using Sdk = VantrixAndroidInterface;

constexpr int kGoogleLogin = 1;
constexpr int kFacebookLogin = 2;

// An empty name marks a store without a login answer, and Login then sends nothing. Trunk and Vivo
// share one method.
std::string_view LoginAnswerMethod(CPlatform platform) {
    switch (platform) {
        case CPlatform::Vantrix_Trunk:
        case CPlatform::Vantrix_Vivo:
            return "OnLoginSuccessCallback";
        case CPlatform::Vantrix_Oppo:
            return "OnOppoLoginSuccessCallback";
        case CPlatform::Vantrix_Huawei:
            return "OnHuaweiLoginSuccessCallback";
        default:
            return {};
    }
}

// Goes through ChannelMgr rather than calling SetRoleInfo directly. The local player and its
// property data must exist by then, as the level, name and VIP level are read from them.
void ReportLocalRole() {
    const IUnitObjectManager& player = Installed<IUnitObjectManager>::Get();
    ChannelMgr::Instance()->SetUserInfo(player.PlayerLevel(), std::to_string(player.PlayerRGuid()), player.PlayerName(),
                                        GlobalData::ServerId, GlobalData::ServerName, "all",
                                        player.PlayerData()->QueryPropInt("VipLevel"));
}

}  // namespace

// The fallback is returned only when the host has no SDK class; otherwise the SDK's own result
// comes back. KotrelGetAny relies on this to return its input.
Any VantrixAndroidInterface::Call(std::string_view method, const List<Any>& arguments, Any withoutSdk) {
    AndroidHost& host = AndroidHost::Current();
    return host.HasClass(AndroidHost::kChannelSdk) ? host.Call(AndroidHost::kChannelSdk, method, arguments)
                                                   : withoutSdk;
}

// The strings travel as a plain list, so their order is the contract with the SDK's doPay.
void VantrixAndroidInterface::DoPay(std::string_view serial, std::string_view productId, std::string_view amount,
                                    std::string_view price, std::string_view productName, std::string_view productDesc,
                                    std::string_view roleId, std::string_view answerMethod) {
    Call("doPay", {serial, productId, amount, price, productName, productDesc, roleId, answerMethod});
}

// Server name, server id, role name and role level are dropped, and the Vivo answer method is
// filled in. The eight arguments of the inner call select the short overload, so this does not
// call itself.
void VantrixAndroidInterface::DoPay(std::string_view serial, std::string_view productId, std::string_view amount,
                                    std::string_view price, std::string_view productName, std::string_view productDesc,
                                    std::string_view, std::string_view, std::string_view, std::string_view roleId,
                                    std::string_view) {
    DoPay(serial, productId, amount, price, productName, productDesc, roleId, "OnVivoPayCallback");
}

// None doubles as "not read yet": any other value is read from the configuration once and then
// kept. The number is cast without a range check, so an unknown one ends in the default branches
// of Login and Purchase.
CPlatform VantrixMgr::GetPlatform() {
    if (mPlatform == CPlatform::None)
        mPlatform = static_cast<CPlatform>(CPluginConfig::getInstance().GetConfigInt("VantrixPlatform", 0));
    return mPlatform;
}

void VantrixMgr::InitWithCallbackObject(std::string_view name) { Sdk::Call("initGameObject", {name}); }

// Neither argument reaches the attribution service; the key and package id come from SdkSettings.
void VantrixMgr::Init(bool, int) {
    Attribution::Current().Start(SdkSettings::attributionKey, SdkSettings::packageId, "AttributionCallbacks");
}

void VantrixMgr::SetDebugMode(bool) { Sdk::Call("setDebugModel"); }

// Login type 2 on Oppo sends "facebook", isNewLogin and "OnOppoLoginSuccessCallback". A type other
// than 1 or 2 is still sent, with an empty type name.
void VantrixMgr::Login(int loginType, std::string_view isNewLogin) {
    const std::string_view type = loginType == kGoogleLogin ? "google" : loginType == kFacebookLogin ? "facebook" : "";
    const std::string_view answer = LoginAnswerMethod(GetPlatform());
    if (!answer.empty()) Sdk::Call("login", {type, isNewLogin, answer});
}

// Level and VIP level are written as text, like the other values, and the server type is left out.
// The flush carries no data of its own, so the JSON must be handed over before it.
void VantrixMgr::SetRoleInfo(int level, std::string_view roleId, std::string_view roleName, std::string_view serverId,
                             std::string_view serverName, std::string_view, int vipLevel) {
    Json role;
    role.Set(USER_INFO_SERVER_ID, serverId);
    role.Set(USER_INFO_ID, roleId);
    role.Set(USER_INFO_SERVER_NAME, serverName);
    role.Set(USER_INFO_NAME, roleName);
    role.Set(USER_INFO_LEVEL, std::to_string(level));
    role.Set(USER_INFO_VIP_LEVEL, std::to_string(vipLevel));
    UpdateUserInfo(role.Dump());
    FlushUserInfo();
}

// Only a boolean true from the SDK counts as success. Without the SDK the result is an empty Any,
// which gives false.
bool VantrixMgr::UpdateUserInfo(std::string_view strJson) {
    return Sdk::Call("updateUserInfo", {strJson}) == Any(true);
}

void VantrixMgr::FlushUserInfo() { Sdk::Call("freshUserInfo"); }

void VantrixMgr::SwitchUser() { Sdk::Call("logout", {""}); }

void VantrixMgr::trackEvent(std::string_view eventName, std::string_view param) {
    Sdk::Call("trackEvent", {eventName, param});
}

// The coin count, currency and product name passed in are not used; the name sent to the SDK is a
// text table entry.
void VantrixMgr::Purchase(std::string_view productId, double amounts, std::string_view price, int, int,
                          std::string_view, std::string_view productDesc) {
    // Holds what the stores have in common, so each case supplies only the serial, role id and
    // answer method. The views may point at temporaries built in the argument list, as these live
    // until the call returns.
    const auto pay = [&](std::string_view serial, std::string_view roleId, std::string_view answerMethod) {
        Sdk::DoPay(serial, productId, DoubleText(amounts), price, TextData::GetTextByLua("UI_Auction_022"), productDesc,
                   roleId, answerMethod);
    };
    const auto role = [] { return std::to_string(RolePropQueryMgr::RGuid()); };
    switch (GetPlatform()) {
        case CPlatform::Vantrix_Trunk:
            return pay("", "", "OnPaySuccessCallback");
        case CPlatform::Vantrix_Oppo:
            // For Oppo, as for Vivo, the serial slot carries the charge path joined with its
            // configured part, built anew for each purchase.
            return pay(GlobalData::OppoChargePath + ConfigUrlData::GetData("OppoChargePath"), role(),
                       "OnOppoPayCallback");
        case CPlatform::Vantrix_Huawei:
            return pay("", role(), "OnHuaweiPayCallback");
        case CPlatform::Vantrix_Vivo:
            // Vivo is the one store here that has the role reported again before paying, so the
            // SDK gets the current level and VIP level ahead of the payment.
            ReportLocalRole();
            return pay(GlobalData::VivoChargePath + ConfigUrlData::GetData("VivoChargePath"), role(),
                       "OnVivoPayCallback");
        // An unlisted store sends no payment, and the caller gets no sign of it.
        default:
            return;
    }
}

// Only the image path reaches the SDK; content, link and share types are ignored.
void VantrixMgr::Share(std::string_view, std::string_view imgPath, std::string_view, Shared<List<std::string>>) {
    Sdk::Call("ShowShare", {imgPath});
}

void VantrixMgr::OpenUrl(std::string_view url) { Sdk::Call("JumpWebURL", {url}); }

void VantrixMgr::KotrelSetAny(std::string_view funName, std::string_view param) {
    Sdk::Call("KotrelSetAny", {funName, param});
}

// Without the SDK the parameter itself comes back as text, so a caller cannot tell that from an
// SDK that echoes it.
std::string VantrixMgr::KotrelGetAny(std::string_view funName, std::string_view param) {
    return Sdk::Call("KotrelGetAny", {funName, param}, param).ToString();
}

}  // namespace kage
