// The game's side of the host's plug-in: it asks the plug-in where there is one, and takes its answers.
#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/list.h"
#include "common/interfaces/i_plugins_manager.h"
#include "engine/core/manager.h"

namespace kage {

enum PERMISSIONS : int { PERMISSION_NONE, PERMISSION_RECORD_AUDIO, PERMISSION_STORAGE };

// The host's text about the film that has ended, as it came.
using OnCGVideoPlayCompleteCallback = Delegate<void(std::string_view json)>;
using OnRequestPermissionCallback = Delegate<void(bool granted)>;

class PluginsManager : public Manager<PluginsManager>, public IPluginsManager {
public:
    using Interface = IPluginsManager;

    // `name` is this component's object.
    void Init(std::string_view name);

    bool GetPermissionGranted(PERMISSIONS permission) const;
    void RequestPermission(PERMISSIONS permission, std::string_view desc, OnRequestPermissionCallback cb);
    void CheckPermissionDenied(PERMISSIONS permission, std::string_view desc, std::string_view yes,
                               std::string_view no);

    std::string CollectMobileNetworkType() const;
    std::string CollectMobileOperator() const;
    PROPERTY bool IsWifiConnect() const;
    PROPERTY bool Is4GConnect() const;
    PROPERTY bool IsUnConnect() const;
    std::string GetIPv6(std::string mHost, std::string_view /*mPort*/) const { return mHost; }
    // The roots of the remote configuration, and of the resources. Neither list is empty.
    List<std::string> GetResourceServerMain() const;
    List<std::string> GetResServer() const;

    std::string GetDeviceType() const { return "0"; }
    std::string GetBuildVersion() const override { return "0"; }
    std::string GetChannelName() const;
    std::string GetDeviceCurrency() const;
    std::string GetDeviceCurrencySymbol() const;
    // "en" unless the game has the device's language.
    std::string GetDeviceLanguage() const;
    std::string GetDeviceUDIDInKeychain() const;
    std::string GetCpuName() const;
    bool GetGoogleServiceFlag() const;
    // In megabytes.
    float GetAvailableMemorySize() const;
    int64_t GetLeftMemory() const;
    int64_t GetUsedMemory() const;

    // "Bangs" are a notch in the screen.
    bool GetisNotch() const;
    bool IsBangs() const { return mIsBangs; }
    void SetBangs(int bangs);
    bool IsSuitIpad() const { return mSuitIpad; }
    void SetSuitIpad(bool suit) { mSuitIpad = suit; }
    bool IsSuitIphoneX() const { return mSuitIphoneX; }
    void SetSuitIphoneX(bool suit) { mSuitIphoneX = suit; }
    bool IsSuitAndroidS() const { return mSuitAndroidS; }
    void SetSuitAndroidS(bool suit) { mSuitAndroidS = suit; }

    // The heights come to mOnKeyboardHeightCallback.
    void GetHeightOfKeyboard();
    void RemoveKeyboardListener();
    void CopyTextToClipboard(std::string_view text);
    // Leaves the player a card with a visitor's account on it.
    void SetImageWithUserInfo(std::string_view account, std::string_view password, std::string_view desc);

    // The host calls these by name.
    void OnKeyboardHeightCallback(std::string_view json);
    void OnPlayCGVideoCallback(std::string_view json);
    void OnPermissionAnswer(std::string_view granted);

    OnCGVideoPlayCompleteCallback mOnCGVideoPlayCompleteCallback;
    Delegate<void(int keyboard, int rootview)> mOnKeyboardHeightCallback;
    OnRequestPermissionCallback mOnRequestPermissionCallback;

private:
    bool mIsBangs = false;
    bool mSuitIpad = false;
    bool mSuitIphoneX = false;
    bool mSuitAndroidS = false;
};

}  // namespace kage
