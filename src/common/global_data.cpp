#include "common/global_data.h"

#include "common/game_define.h"
#include "common/interfaces/i_gui_manager.h"
#include "common/interfaces/i_plugins_manager.h"
#include "common/interfaces/i_status.h"
#include "common/interfaces/i_time_sync_manager.h"
#include "common/missing_texts.h"
#include "common/player_prefs_manager.h"
#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/installed.h"
#include "engine/core/screen.h"
#include "engine/render/material.h"
#include "host/remote_inspector.h"

namespace kage {
namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

// The inspector looks into the lasting objects of one engine, so each engine starts it at most once.
bool gRemoteInspection = false;
const FrameSystem gForgetInspection(FramePhase::Shutdown, [] { gRemoteInspection = false; });

}  // namespace

std::string GlobalData::AppVersion() { return KAGE_VERSION; }
std::string GlobalData::AppBuildVersion() { return "1.0." + Installed<IPluginsManager>::Get().GetBuildVersion(); }

void GlobalData::SetisStatus(bool shown) {
    sIsStatus = shown;
    if (Installed<IStatus>::IsInstalled()) Installed<IStatus>::Get().ShowStatus(shown);
}

bool GlobalData::ZorvikRemoteDebug() { return gRemoteInspection; }

void GlobalData::SetZorvikRemoteDebug(bool on) {
    if (gRemoteInspection || !on) return;
    gRemoteInspection = true;
    if (kDevelopmentBuild) RemoteInspector::Current().Start({"Launch", "UICamera", "UIRoot"});
}

int GlobalData::GetBuffEffectMax() {
    const std::string quality = PlayerPrefsManager::Instance()->GameOptions_Quality();
    if (quality == GameDefine::GameQuality::High) return HighBuffEffectMax;
    return quality == GameDefine::GameQuality::Mid ? MidBuffEffectMax : LowBuffEffectMax;
}

std::string GlobalData::QrCode() {
    return QrCodeMap ? QrCodeMap->Get(PlayerPrefsManager::Instance()->SelectLanguage()) : "";
}

std::string GlobalData::DeviceModel() { return Device::Facts().model; }
std::string GlobalData::DeviceProcessorType() { return Device::Facts().processorType; }
std::string GlobalData::DeviceVendorName() { return Device::Facts().graphicsVendor; }
std::string GlobalData::DeviceOperatingSystem() { return Device::Facts().operatingSystem; }
std::string GlobalData::DeviceUID() { return Device::Facts().uniqueId; }
int GlobalData::DeviceProcessorCount() { return Device::Facts().processorCount; }
float GlobalData::DeviceProcessorFrequency() { return static_cast<float>(Device::Facts().processorMegahertz) / 1000; }
float GlobalData::DeviceMemory() { return static_cast<float>(Device::Facts().memoryMegabytes) / 1000; }
int GlobalData::DeviceBatteryStatus() { return static_cast<int>(Device::Facts().batteryStatus); }
bool GlobalData::DeviceBattery() { return Device::Facts().batteryStatus == BatteryStatus::Charging; }
float GlobalData::DeviceBatteryLevel() { return Device::Facts().batteryLevel; }
int GlobalData::DeviceScreenWidth() { return std::max(Screen::Width(), Screen::Height()); }
int GlobalData::DeviceScreenHeight() { return std::min(Screen::Width(), Screen::Height()); }

std::string GlobalData::sDeviceNetwork() {
    const NetworkReach network = Device::Facts().network;
    return network == NetworkReach::CarrierData ? "4G" : network == NetworkReach::LocalNetwork ? "WiFi" : "None";
}

std::string GlobalData::GetInitString(std::string_view key) {
    const std::string* text = InitStringDic.Find(key);
    return text ? *text : MissingTexts::Note(key);
}

std::optional<std::string> GlobalData::GetUIAssociated(std::string_view uiName) {
    const std::string* data = mUIAssociated.Find(uiName);
    return data ? std::optional(*data) : std::nullopt;
}

void GlobalData::SetUIAssociated(std::string_view uiName, std::optional<std::string> data) {
    if (data) {
        mUIAssociated.Set(uiName, std::move(*data));
    } else {
        mUIAssociated.Remove(uiName);
    }
}

void GlobalData::SetUIAssociated(uint16_t uiID, std::optional<std::string> data) {
    const std::string name = Installed<IGUIManager>::Get().PanelName(uiID);
    if (!name.empty()) SetUIAssociated(name, std::move(data));
}

void GlobalData::AddPreLoadRes(Shared<PreLoadResData> data) {
    if (data) mPreLoadResDataList.AddUnique(std::move(data));
}

List<std::string> GlobalData::GetInstResList(int sceneId) {
    List<std::string> paths;
    for (const Shared<PreLoadResData>& entry : mPreLoadResDataList) {
        if (entry && (entry->sceneId.IsEmpty() || entry->sceneId.Contains(sceneId))) paths.Add(entry->resPath);
    }
    return paths;
}

Shared<List<Shared<ActivtyPanelItem>>> GlobalData::GetActivityList() {
    const auto running = MakeShared<List<Shared<ActivtyPanelItem>>>();
    if (!mActivityList) return running;
    const int64_t now = Installed<ITimeSyncManager>::Get().ServerNowTicks();
    *running = mActivityList->Where(
        [&](const auto& activity) { return activity->beginTime < now && now < activity->endTime; });
    return running;
}

Shared<Material> GlobalData::GetGrayMat() {
    static const Shared<Material> gray = MakeShared<Material>(nullptr);
    // Content may replace the built-in shader after the first request.
    gray->SetShader(Shader::Find("UISprites/DefaultGray"));
    return gray;
}

}  // namespace kage
