/*
 * Answers questions about the device and passes requests to the Android plug-in. Many methods ask
 * AndroidInterface on Android and use a fixed value or do nothing elsewhere; others go straight to
 * it on whatever platform runs, and the network state comes from Device::Facts. Answers that
 * arrive later come in through the On... methods, which turn the host's text into a call of a
 * stored delegate. The delegate therefore has to be set before the host is asked.
 */
#include "platform/plugins_manager.h"

#include "base/json.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/global_data.h"
#include "common/interfaces/i_audio_event_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/installed.h"
#include "host/sdk_services.h"
#include "platform/android_interface.h"

namespace kage {
namespace {

// What is assumed where there is no plug-in to ask.
constexpr int kAssumedMegabytes = 1024;
constexpr int kDesktopFreeMegabytes = 2048;

bool OnAndroid() { return GlobalData::isAndroid(); }

}  // namespace

void PluginsManager::Init(std::string_view name) {
    if (OnAndroid()) AndroidInterface::Init(name);
}

bool PluginsManager::GetPermissionGranted(PERMISSIONS permission) const {
    return AndroidInterface::GetPermissionGranted(permission);
}

// The callback is stored before the request goes out, so it is in place even if the answer comes
// at once through OnPermissionAnswer. There is one slot, so a later request replaces the callback
// of an earlier one.
void PluginsManager::RequestPermission(PERMISSIONS permission, std::string_view desc, Delegate<void(bool)> cb) {
    mOnRequestPermissionCallback = std::move(cb);
    AndroidInterface::RequestPermission(permission, desc);
}

void PluginsManager::CheckPermissionDenied(PERMISSIONS permission, std::string_view desc, std::string_view yes,
                                           std::string_view no) {
    AndroidInterface::CheckPermissionDenied(permission, desc, yes, no);
}

std::string PluginsManager::CollectMobileNetworkType() const {
    return OnAndroid() ? AndroidInterface::CollectMobileNetworkType() : "";
}

std::string PluginsManager::CollectMobileOperator() const {
    return OnAndroid() ? AndroidInterface::CollectMobileOperator() : "";
}

// Off mobile platforms this is true whatever the network state. A desktop without a network thus
// reports true both here and from IsUnConnect.
bool PluginsManager::IsWifiConnect() const {
    return !GlobalData::isMobile() || Device::Facts().network == NetworkReach::LocalNetwork;
}

bool PluginsManager::Is4GConnect() const {
    return GlobalData::isMobile() && Device::Facts().network == NetworkReach::CarrierData;
}

bool PluginsManager::IsUnConnect() const { return Device::Facts().network == NetworkReach::None; }

// On Android "a|b" from the plug-in gives two roots. Elsewhere this list and GetResServer's are
// both cut from SdkSettings::fallbackRoot.
List<std::string> PluginsManager::GetResourceServerMain() const {
    return Split(OnAndroid() ? AndroidInterface::GetResourceServerIp() : SdkSettings::fallbackRoot, '|');
}

List<std::string> PluginsManager::GetResServer() const {
    return Split(OnAndroid() ? AndroidInterface::GetServerRes() : SdkSettings::fallbackRoot, '|');
}

std::string PluginsManager::GetChannelName() const {
    if (OnAndroid()) return AndroidInterface::GetChannelName();
    if (GlobalData::isiPhone()) return "iOS";
    return GlobalData::isEditor() ? "Editor" : "Windows";
}

std::string PluginsManager::GetDeviceCurrency() const { return AndroidInterface::GetDeviceCurrency(); }

std::string PluginsManager::GetDeviceCurrencySymbol() const { return AndroidInterface::GetDeviceCurrencySymbol(); }

std::string PluginsManager::GetDeviceLanguage() const {
    const std::string language = OnAndroid()              ? AndroidInterface::GetDeviceLanguage()
                                 : GlobalData::isiPhone() ? ""
                                                          : "en";
    // Languages may not be set yet, and then the answer is "en" even if the device names another
    // language.
    return GlobalData::Languages && GlobalData::Languages->Contains(language) ? language : "en";
}

std::string PluginsManager::GetDeviceUDIDInKeychain() const { return Device::Facts().uniqueId; }

std::string PluginsManager::GetCpuName() const { return AndroidInterface::GetCpuName(); }

bool PluginsManager::GetGoogleServiceFlag() const { return AndroidInterface::GetGoogleServiceFlag(); }

float PluginsManager::GetAvailableMemorySize() const {
    return OnAndroid() ? AndroidInterface::GetAvailableMemorySize() : kAssumedMegabytes;
}

// On an iPhone 0 is a constant and not a measurement, so it must not be read as memory having run
// out.
int64_t PluginsManager::GetLeftMemory() const {
    if (OnAndroid()) return AndroidInterface::GetLeftMemory();
    return GlobalData::isiPhone() ? 0 : kDesktopFreeMegabytes;
}

int64_t PluginsManager::GetUsedMemory() const {
    return OnAndroid() ? AndroidInterface::GetUsedMemory() : kAssumedMegabytes;
}

bool PluginsManager::GetisNotch() const { return OnAndroid() && AndroidInterface::GetisNotch(); }

// Just the value 1 sets the flag; 0 or 2 clears it. Clearing does not touch the preferences, so a
// value saved earlier stays there.
void PluginsManager::SetBangs(int bangs) {
    mIsBangs = bangs == 1;
    if (mIsBangs) PlayerPrefsManager::Instance()->SetUserBangs(true);
}

void PluginsManager::GetHeightOfKeyboard() {
    if (OnAndroid()) AndroidInterface::GetHeightOfKeyboard();
}

void PluginsManager::RemoveKeyboardListener() {
    if (OnAndroid()) AndroidInterface::RemoveKeyboardListener();
}

// On an iPhone the call does nothing.
void PluginsManager::CopyTextToClipboard(std::string_view text) {
    if (OnAndroid()) return AndroidInterface::CopyTextToClipboard(text);
    if (!GlobalData::isiPhone()) Input::SetClipboard(std::string(text));
}

void PluginsManager::SetImageWithUserInfo(std::string_view account, std::string_view password, std::string_view desc) {
    AndroidInterface::SetImageWithUserInfo(account, password, desc);
}

// Without a listener the text is not even parsed. A text of {"keyboard":300,"rootview":1200} calls
// the listener with 300 and 1200.
void PluginsManager::OnKeyboardHeightCallback(std::string_view json) {
    if (!mOnKeyboardHeightCallback) return;
    const Json heights = Json::Parse(json).value_or(nullptr);
    if (!heights.IsObject()) return LogManager::LogError("mOnKeyboardHeightCallback json is null");
    mOnKeyboardHeightCallback(IntOr(heights["keyboard"].AsText()), IntOr(heights["rootview"].AsText()));
}

// The listener runs first and still sees PlayStartCG as it was during the film. The flag is
// cleared even where no audio manager is installed, so a second call does not switch the audio
// listener on again unless the flag has been set anew.
void PluginsManager::OnPlayCGVideoCallback(std::string_view json) {
    mOnCGVideoPlayCompleteCallback(json);
    if (Installed<IAudioEventManager>::IsInstalled() && GlobalData::PlayStartCG) {
        Installed<IAudioEventManager>::Get().SetGlobalAudioLitener(true);
    }
    GlobalData::PlayStartCG = false;
}

// The comparison is exact: "True" or "1" counts as a refusal.
void PluginsManager::OnPermissionAnswer(std::string_view granted) { mOnRequestPermissionCallback(granted == "true"); }

}  // namespace kage
