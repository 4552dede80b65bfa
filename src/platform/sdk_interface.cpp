/*
 * Forwards SDK operations to methods of the host's Android activity. Arguments travel either by
 * position, straight through CallActivity, or as one JSON object of strings that Params builds for
 * SDKCall. The route also decides what a failure does: SDKCall and SDKCallFor go through SafeCall,
 * which guards the call, while an error from a direct CallActivity reaches the caller. Before
 * moving an operation from one route to the other, check both the form of its arguments and who
 * handles its errors.
 */
#include "platform/sdk_interface.h"

#include "base/errors.h"
#include "base/log.h"
#include "host/android_host.h"

namespace kage {
namespace {

// Gives the text under which ForceParams stores a key or a value: null becomes empty, true becomes
// "1", and other kinds use their own ToString.
std::string TextForm(const Any& value) {
    // Indexed by the number of the kind, so the order must match the enum behind GetKind. A new
    // kind needs an entry, or the index runs past the end.
    static constexpr std::string_view kTypeNames[] = {"Null",   "Bool",   "Int8",   "UInt8",  "Int16",
                                                      "UInt16", "Int32",  "UInt32", "Int64",  "UInt64",
                                                      "Float",  "Double", "Text",   "Object", "Object"};
    if (value.IsNull()) return {};
    Log::Debug("value type = {}", kTypeNames[static_cast<int>(value.GetKind())]);
    if (!value.Is<bool>()) return value.ToString();

    const std::string text = value.As<bool>() ? "1" : "0";
    Log::Debug("value = {}", value.ToString());
    Log::Debug("valueString = {}", text);
    return text;
}

// Builds the single argument of an operation: {{"isNext", true}} becomes an object whose isNext is
// the string "1".
std::string Params(std::initializer_list<std::pair<std::string_view, Any>> members) {
    ForceParams params;
    for (const auto& [key, value] : members) params.AddParam(key, value);
    return params.End();
}

// Nothing is caught here; SafeCall is the guarded form.
Any CallActivity(std::string_view method, const List<Any>& arguments = {}) {
    return AndroidHost::Current().Call(AndroidHost::kActivity, method, arguments);
}

}  // namespace

void ForceParams::AddParam(const Any& key, const Any& value) {
    // The object is created before the key is checked, so after a lone null key End returns an
    // object without members and not an empty string.
    if (!paramsMap.IsObject()) paramsMap = Json::Object();
    if (key.IsNull()) return Log::Debug("参数不能为空");
    // Keys are compared in their text form, so the number 1 and the bool true are the same key,
    // and the second of them throws.
    const std::string name = TextForm(key);
    if (paramsMap.Contains(name)) throw Error(fmt::format("the parameter {} is given twice", name));
    paramsMap.Set(name, TextForm(value));
}

std::string ForceParams::End() const {
    if (paramsMap.IsObject()) return paramsMap.Dump();
    Log::Debug("未设置参数");
    return {};
}

// The instance is built on first use, which C++ makes safe across threads. If the constructor
// throws, nothing counts as built and the next call tries again.
SDKInterface& SDKInterface::Instance() {
    static SDKInterfaceAndroid instance;
    return instance;
}

SDKInterfaceAndroid::SDKInterfaceAndroid() {
    if (!AndroidHost::Current().HasClass(AndroidHost::kActivity)) throw Error("the host has no activity");
    Log::Debug("SDKInterfaceAndroid 安卓");
}

void SDKInterfaceAndroid::initSdk(bool isSandbox, std::string_view language) {
    CallActivity("initSdk", {isSandbox, language});
}

void SDKInterfaceAndroid::login() { SDKCall("login"); }

// The string is the activity's own method name, which can differ from the one here, as it does for
// showPersonalCenterPage. Renaming a method on this side must leave the string alone.
void SDKInterfaceAndroid::switchAccount() { SDKCall("switchLogin"); }

void SDKInterfaceAndroid::setLanguage(std::string_view language) {
    SDKCall("setLanguage", {Params({{"language", language}})});
}

void SDKInterfaceAndroid::setSDKUserInfo(std::string_view serverID, std::string_view serverName,
                                         std::string_view serverType, std::string_view roleID,
                                         std::string_view roleName, int level, int vipLevel) {
    // The seven values are matched by position, so their order is part of the agreement with the
    // activity. Both levels go as numbers, since TextForm is not involved.
    CallActivity("setUserInfo", {serverID, serverName, serverType, roleID, roleName, level, vipLevel});
}

void SDKInterfaceAndroid::showMenu(bool isShow, int position) { CallActivity("showMenu", {isShow, position}); }

void SDKInterfaceAndroid::setArea(std::string_view area) { SDKCall("setArea", {Params({{"area", area}})}); }

// A failed call leaves a null result, so the caller gets nullopt and cannot tell a failure from an
// absent answer.
std::optional<std::string> SDKInterfaceAndroid::getUserInfo() { return SDKCallFor<std::string>("getUserInfo"); }

void SDKInterfaceAndroid::showPersonalCenterPage() { SDKCall("showAccountCenter"); }

void SDKInterfaceAndroid::purchaseProduct(std::string_view productID, double amounts, int gameCoins,
                                          std::optional<std::string> currencyCode) {
    // The price and the coins reach the activity as strings too, as Params turns every value into
    // text.
    SDKCall("purchaseProduct", {Params({{"productID", productID},
                                        {"amounts", amounts},
                                        {"gameCoins", gameCoins},
                                        {"currencyCode", currencyCode}})});
}

void SDKInterfaceAndroid::showBBS() { SDKCall("showBBS"); }

void SDKInterfaceAndroid::showCustomerServicePage() { SDKCall("showCustomService"); }

void SDKInterfaceAndroid::showFeedBackPage() { SDKCall("showFeedBack"); }

void SDKInterfaceAndroid::shareLinkToFacebook(std::string_view link) {
    SDKCall("shareLinkToFB", {Params({{"link", link}})});
}

void SDKInterfaceAndroid::shareImageToFacebook(std::string_view imgPath) {
    SDKCall("shareImageToFB", {Params({{"imgPath", imgPath}})});
}

void SDKInterfaceAndroid::connectFacebook() { SDKCall("connectFB"); }

void SDKInterfaceAndroid::shareByTwitter(std::string_view content, std::string_view imagePath, std::string_view url) {
    SDKCall("shareTwitter", {Params({{"content", content}, {"imagePath", imagePath}, {"url", url}})});
}

void SDKInterfaceAndroid::trackEvent(int trackType, std::string_view eventName, std::string_view eventParams) {
    Log::Debug("准备调用Activity中的trackEvent，事件名={}  事件类型={}", eventName, trackType);
    // The type comes first in this method but last in the activity's, so the order here is
    // deliberate.
    CallActivity("trackEvent", {eventName, eventParams, trackType});
}

void SDKInterfaceAndroid::showLine() { CallActivity("showLine"); }

void SDKInterfaceAndroid::showVK() { CallActivity("showVK"); }

std::optional<std::string> SDKInterfaceAndroid::getChannelInfo() { return SDKCallFor<std::string>("getChannelInfo"); }

void SDKInterfaceAndroid::sendRequest(int actionType, std::string_view objectID, std::string_view uids,
                                      std::string_view message) {
    SDKCall("setAppRequest",
            {Params({{"actionType", actionType}, {"objectID", objectID}, {"uids", uids}, {"message", message}})});
}

void SDKInterfaceAndroid::getFriendsList(int type, int limit, bool isNext, bool fromBegin) {
    // Both flags arrive as "1" or "0", not as JSON booleans.
    SDKCall("getFriendsList",
            {Params({{"type", type}, {"limit", limit}, {"isNext", isNext}, {"fromBegin", fromBegin}})});
}

void SDKInterfaceAndroid::getProducts(std::string_view productIDs) {
    SDKCall("getProducts", {Params({{"productIDs", productIDs}})});
}

void SDKInterfaceAndroid::SDKCall(std::string_view method, const List<Any>& params) {
    Log::Debug("安卓SDKCall方法 ");
    SafeCall(method, params);
}

Any SDKInterfaceAndroid::SafeCall(std::string_view method, const List<Any>& params) {
    Any result;
    // The result lives outside the lambda, so when the call fails it is still null and can be
    // returned.
    Guarded(typeid(SDKInterfaceAndroid), method, [&] { result = CallActivity(method, params); });
    return result;
}

SDKInterfaceDefault::SDKInterfaceDefault() { Log::Debug("SDKInterfaceDefault 默认"); }

void SDKInterfaceDefault::login() { Log::Debug("-- default call Login -- "); }

// Reaches no host: showMenu(true, 3) logs an object with isShow as "1" and position as "3".
void SDKInterfaceDefault::showMenu(bool isShow, int position) {
    Log::Debug("string = {}", Params({{"isShow", isShow}, {"position", position}}));
}

// The base class ignores this operation and SDKInterfaceAndroid does not override it, so it throws
// in this class alone.
void SDKInterfaceDefault::setExtendValue(std::string_view) { throw Error("setExtendValue is not implemented"); }

}  // namespace kage
