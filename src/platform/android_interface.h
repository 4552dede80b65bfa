// The calls into the Android host's plug-in. Each throws Error if the host lacks its method.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT AndroidInterface {
public:
    // `name` is the scene object that takes the answers.
    static void Init(std::string_view name);

    static std::string CollectMobileNetworkType();
    static std::string CollectMobileOperator();
    static std::string GetDeviceLanguage();
    static std::string GetDeviceCurrency();
    static std::string GetDeviceCurrencySymbol();
    static std::string GetCpuName();
    static std::string GetChannelName();
    static std::string GetChannelId();
    static bool GetisNotch();
    static bool GetGoogleServiceFlag();

    // In megabytes.
    static float GetAvailableMemorySize();
    static int64_t GetLeftMemory();
    static int64_t GetUsedMemory();

    // Roots joined by "|".
    static std::string GetResourceServerIp();
    static std::string GetResourceBakServerIp();
    static std::string GetServerRes();

    static void GetHeightOfKeyboard();
    static void RemoveKeyboardListener();
    static void PlayCGVideo(std::string_view videoPath);
    static void CopyTextToClipboard(std::string_view input);
    static void SetImageWithUserInfo(std::string_view account, std::string_view password, std::string_view desc);

    static bool GetPermissionGranted(int permissionIndex);
    static void RequestPermission(int permissionIndex, std::string_view desc);
    static void CheckPermissionDenied(int permission, std::string_view desc, std::string_view yes, std::string_view no);
};

// The keys and values that the build was packaged with.
class NO_SCRIPT CPluginConfig {
public:
    static CPluginConfig& getInstance();

    std::string GetConfigString(std::string_view key, std::string_view defaultVal) const;
    int GetConfigInt(std::string_view key, int defaultVal) const;
};

}  // namespace kage
