/*
 * Passes typed calls to the Android host by method name, and turns its loosely typed answers into
 * text, numbers and flags. The methods of AndroidInterface all go through one helper, which
 * addresses the host's system tool; those that return nothing drop the answer. CPluginConfig asks
 * a second host class, and copes with its absence by giving back the caller's default.
 */
#include "platform/android_interface.h"

#include "base/numbers.h"
#include "host/android_host.h"

namespace kage {
namespace {

// Fetches the current host anew for each call, so no reference to it is kept here. Methods are
// found by their text, so a misspelt name compiles and shows only when it is called.
Any Call(std::string_view method, const List<Any>& arguments = {}) {
    return AndroidHost::Current().Call(AndroidHost::kSystemTool, method, arguments);
}

}  // namespace

void AndroidInterface::Init(std::string_view name) { Call("init", {name}); }

std::string AndroidInterface::CollectMobileNetworkType() { return Call("collectMobileNetworkType").ToString(); }
std::string AndroidInterface::CollectMobileOperator() { return Call("collectMobileOperator").ToString(); }
std::string AndroidInterface::GetDeviceLanguage() { return Call("getDeviceLanguage").ToString(); }
std::string AndroidInterface::GetDeviceCurrency() { return Call("getDeviceCurrency").ToString(); }
std::string AndroidInterface::GetDeviceCurrencySymbol() { return Call("getDeviceCurrencySymbol").ToString(); }
std::string AndroidInterface::GetCpuName() { return Call("getCpuName").ToString(); }
std::string AndroidInterface::GetChannelName() { return Call("getChannelName").ToString(); }
std::string AndroidInterface::GetChannelId() { return Call("getChannelId").ToString(); }
// The host's names follow no single pattern (isNotch, but GetGoogleServiceFlag and
// CopyTextToClipboard), so they cannot be derived from the names on this side.
bool AndroidInterface::GetisNotch() { return Call("isNotch").As<bool>(); }
bool AndroidInterface::GetGoogleServiceFlag() { return Call("GetGoogleServiceFlag").As<bool>(); }

float AndroidInterface::GetAvailableMemorySize() { return Call("getAvailableMemorySize").As<float>(); }
int64_t AndroidInterface::GetLeftMemory() { return Call("getAvailMemory").As<int64_t>(); }
int64_t AndroidInterface::GetUsedMemory() { return Call("getCurrentProcessMemory").As<int64_t>(); }

std::string AndroidInterface::GetResourceServerIp() { return Call("getResourceServerIp").ToString(); }
std::string AndroidInterface::GetResourceBakServerIp() { return Call("getResourceBakServerIp").ToString(); }
std::string AndroidInterface::GetServerRes() { return Call("getServerRes").ToString(); }

void AndroidInterface::GetHeightOfKeyboard() { Call("getHeightOfKeyboard"); }
void AndroidInterface::RemoveKeyboardListener() { Call("removeKeyboardListener"); }
void AndroidInterface::PlayCGVideo(std::string_view videoPath) { Call("playCGVideo", {videoPath}); }
void AndroidInterface::CopyTextToClipboard(std::string_view input) { Call("CopyTextToClipboard", {input}); }

void AndroidInterface::SetImageWithUserInfo(std::string_view account, std::string_view password,
                                            std::string_view desc) {
    Call("setImageWithUserInfo", {account, password, desc});
}

// Arguments reach the host as a plain list, so their order and types must match its method.
bool AndroidInterface::GetPermissionGranted(int permissionIndex) {
    return Call("getPermissionGranted", {permissionIndex}).As<bool>();
}

void AndroidInterface::RequestPermission(int permissionIndex, std::string_view desc) {
    Call("requestPermission", {permissionIndex, desc});
}

void AndroidInterface::CheckPermissionDenied(int permission, std::string_view desc, std::string_view yes,
                                             std::string_view no) {
    Call("checkPermissionDenied", {permission, desc, yes, no});
}

// Built at the first call and kept until the program ends.
CPluginConfig& CPluginConfig::getInstance() {
    static CPluginConfig instance;
    return instance;
}

std::string CPluginConfig::GetConfigString(std::string_view key, std::string_view defaultVal) const {
    AndroidHost& host = AndroidHost::Current();
    // Asking first lets a host without this class yield the default instead of a failed call.
    // Where the class exists, the default goes along with the key.
    if (!host.HasClass(AndroidHost::kPluginConfig)) return std::string(defaultVal);
    return host.Call(AndroidHost::kPluginConfig, "getConfig", {key, defaultVal}).ToString();
}

// The default is used twice: as text for the lookup, and again in case the answer is no number.
// With a default of 7 and no configuration class, "7" comes back and is read as 7.
int CPluginConfig::GetConfigInt(std::string_view key, int defaultVal) const {
    return IntOr(GetConfigString(key, std::to_string(defaultVal)), defaultVal);
}

}  // namespace kage
