/*
 * Gives a set of platform methods bodies that do no platform work. Each one runs NOT_BUILT(),
 * ignores its arguments and keeps no state. Those with a result then return a fixed answer, apart
 * from the two server lists, which are cut from LaunchSettings::configRoot so that a caller still
 * has roots to load from.
 */
#include "base/not_built.h"

#include "base/text.h"
#include "host/launch_settings.h"
#include "platform/android_interface.h"
#include "platform/app_track_manager.h"
#include "platform/channel_mgr.h"
#include "platform/config_url_data.h"
#include "platform/crash_report_manager.h"
#include "platform/notification_manager.h"
#include "platform/plugins_manager.h"

namespace kage {

std::string PluginsManager::GetBuildVersion() const {
    NOT_BUILT();
    return "0";
}

bool PluginsManager::IsSuitIpad() const {
    NOT_BUILT();
    return false;
}

bool PluginsManager::IsSuitIphoneX() const {
    NOT_BUILT();
    return false;
}

void NotificationManager::RegisterAllNotification() { NOT_BUILT(); }

void CrashReportManager::Init() { NOT_BUILT(); }

void AppTrackManager::AppTraceStart() { NOT_BUILT(); }

void AppTrackManager::RegisterAllEvent() { NOT_BUILT(); }

void AppTrackManager::AppStartCollectData() { NOT_BUILT(); }

void ChannelMgr::InitWithCallbackObject(std::string_view) { NOT_BUILT(); }

void ConfigUrlData::Init() { NOT_BUILT(); }

void PluginsManager::Init(std::string_view) { NOT_BUILT(); }

bool PluginsManager::GetisNotch() const {
    NOT_BUILT();
    return false;
}

void PluginsManager::SetBangs(int) { NOT_BUILT(); }

// "a|b" becomes the entries "a" and "b". GetResourceServerMain splits the same text, so
// configuration and resources share their roots here.
List<std::string> PluginsManager::GetResServer() const {
    NOT_BUILT();
    return Split(LaunchSettings::configRoot, '|');
}

// Read together with IsUnConnect, which is false, this describes a device that is online without
// using carrier data.
bool PluginsManager::IsWifiConnect() const {
    NOT_BUILT();
    return true;
}

bool PluginsManager::IsUnConnect() const {
    NOT_BUILT();
    return false;
}

// The same code that PluginsManager::GetDeviceLanguage falls back to.
std::string AndroidInterface::GetDeviceLanguage() {
    NOT_BUILT();
    return "en";
}

void ChannelMgr::Init(bool, int) { NOT_BUILT(); }

void ChannelMgr::ShowFloat(bool, int) { NOT_BUILT(); }

void ChannelMgr::LogEvent(std::string_view, Shared<Map<std::string, std::string>>, int) { NOT_BUILT(); }

// The answer is empty whatever key is asked for, so a caller must manage without a value.
std::string ConfigUrlData::GetData(std::string_view) {
    NOT_BUILT();
    return {};
}

List<std::string> PluginsManager::GetResourceServerMain() const {
    NOT_BUILT();
    return Split(LaunchSettings::configRoot, '|');
}

void ChannelMgr::InitShopInfo() { NOT_BUILT(); }

void ChannelMgr::KotrelSetAny(std::string_view, std::string_view) { NOT_BUILT(); }

void ChannelMgr::SetUserInfo(int, std::string_view, std::string_view, std::string_view, std::string_view,
                             std::string_view, int) {
    NOT_BUILT();
}

void CrashReportManager::SetUserId(std::string_view) { NOT_BUILT(); }

std::string PluginsManager::GetCpuName() const {
    NOT_BUILT();
    return {};
}

void PluginsManager::SetSuitAndroidS(int) { NOT_BUILT(); }

}  // namespace kage
