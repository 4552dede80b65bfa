/*
 * Fetches the quality configuration, derives a default level for the device and applies the level
 * the player has chosen. LoadConfigFromWeb has to complete first, since the levels and device
 * lists are empty until then and SetDeviceQuality does nothing for an unknown level.
 * TestDeviceQuality only stores a default in the preferences; SetDeviceQuality reads the
 * preferences and passes the level on to the screen, the engine, the main camera and the culling
 * switches. SettingDetails and SetRenderPrec apply the player's separate choices for shadows,
 * anti-aliasing and resolution.
 */
#include "scene/quality_manager.h"

#include <algorithm>
#include <array>

#include "base/date_time.h"
#include "base/numbers.h"
#include "camera/image_effect_behaviour.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/core/device.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/core/web_request.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "platform/plugins_manager.h"
#include "scene/quality_culling.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// The position of a name is its level number and must agree with QualityConfig::Level. The widths
// below use the same index.
constexpr std::array<std::string_view, 3> kLevelNames{"Low", "Mid", "High"};
constexpr std::array<float, 3> kUnconfiguredWidths{960, 1280, 1600};
constexpr float kFetchTimeoutSeconds = 15;
// The address changes this often, to get past caches.
constexpr int64_t kCacheSeconds = 300;

// The processor name is left empty here, as it comes from the plugins. TestDeviceQuality fills it
// in, and the other callers do not need it.
DeviceProfile ThisDevice() {
    // GlobalData gives the frequency and the memory in thousands.
    return {.platform = GlobalData::DevicePlatform(),
            .model = GlobalData::DeviceModel(),
            .cpuName = "",
            .megahertz = static_cast<float>(Device::Facts().processorMegahertz),
            .cores = GlobalData::DeviceProcessorCount(),
            .megabytes = static_cast<float>(Device::Facts().memoryMegabytes)};
}

// Keeps the shape of the display.
void SetScreenWidth(float width) {
    const auto fullWidth = static_cast<float>(GlobalData::DeviceDefaultScreenWidth);
    const auto fullHeight = static_cast<float>(GlobalData::DeviceDefaultScreenHeight);
    // On a display of 2400 by 1080, a width of 1200 gives 1200 by 540. A width below 1, or a
    // display size not yet known, leaves the resolution alone, which also avoids dividing by zero.
    if (width >= 1 && fullWidth > 0) Screen::SetResolution(Truncate(width), Truncate(width / fullWidth * fullHeight));
}

void ProcessQuality(const Camera& camera, const QualityInfo& level) {
    const auto effects = camera.GetComponent<ImageEffectBehaviour>();
    if (!effects) return;
    // The player's own switch overrides the level: with it off, the effects go off whatever the
    // level says.
    if (!PlayerPrefsManager::Instance()->SceneProcess()) return effects->SetEnabled(false);
    if (!effects->profile) return;
    effects->SetEnabled(level.mPostEffect);
    // Bloom and colour grading are parts of the effects, so the profile is left as it was while
    // they are off.
    if (!effects->Enabled()) return;
    effects->profile->bloomPro.Setenabled(level.mCameraBloom);
    effects->profile->userLut.Setenabled(level.mCameraColorGrading);
}

}  // namespace

void QualityManager::LoadConfigFromWeb(Action cb, Action errCb) {
    // Without a path no request is made, and the error callback runs before this call returns.
    if (mQualityConfigPath.empty()) return errCb();
    Fetch(std::move(cb), std::move(errCb));
}

// The callbacks are taken by value, so they live on in the coroutine while it waits. The manager
// itself is used after the wait and must outlive the request.
Routine QualityManager::Fetch(Action onComplete, Action onError) {
    // Whole division gives one number for each stretch of 300 seconds: every second from 999900 to
    // 1000199 gives 3333. Requests within one stretch share an address, and the next stretch gets
    // a new one.
    const int64_t period = Truncate<int64_t>((DateTime::Now() - DateTime::UnixEpoch()).TotalSeconds()) / kCacheSeconds;
    const auto request =
        WebRequest::Get(fmt::format("{}?p={}", mQualityConfigPath, period), kFetchTimeoutSeconds)->Send();
    co_await request;
    if (request->IsOk()) {
        // Comes before the callback, which may then use the new levels. A malformed text is only
        // logged by Read, so the callback still reports success.
        LoadJson(request->Text());
        onComplete();
    } else if (request->IsNetworkError() || request->IsHttpError()) {
        LogManager::LogError("QualityLoader error1:", mQualityConfigPath);
        onError();
    } else {
        onError();
        LogManager::LogError("QualityLoader error2:", mQualityConfigPath);
    }
}

void QualityManager::LoadJson(std::string_view json) { mConfig.Read(json, GlobalData::DevicePlatform()); }

void QualityManager::TestDeviceQuality() {
    DeviceProfile device = ThisDevice();
    if (const Ref<PluginsManager> plugins = PluginsManager::Instance()) device.cpuName = plugins->GetCpuName();
    // There is no default level on iOS, for example, and the preference then stays as it is.
    if (const auto level = mConfig.DefaultLevel(device))
        PlayerPrefsManager::Instance()->SetGameOptions_DefaultQuality(GetQualityType(*level));
}

bool QualityManager::GetIsLowQuality() const { return ThisDevice().IsLowEnd(); }

void QualityManager::InitDeviceBangs() {
    if (!GlobalData::isAndroid()) return;
    const DeviceProfile device = ThisDevice();
    for (const auto& [name, bangs] : mConfig.mDeviceBangsDic) {
        // Only the first matching name counts, so a model that fits two entries gets one value.
        if (device.IsModel(name)) return PluginsManager::Instance()->SetBangs(bangs);
    }
}

void QualityManager::InitDeviceSuit() {
    if (!GlobalData::isAndroid()) return;
    // Included here, so a caller that wants both needs only this method.
    InitDeviceBangs();
    const DeviceProfile device = ThisDevice();
    for (const std::string& name : mConfig.mAndroidSuitList) {
        if (device.IsModel(name)) return PluginsManager::Instance()->SetSuitAndroidS(1);
    }
}

int QualityManager::GetQualityType(std::string_view quality) {
    // Two different fallbacks: an empty text means that nothing was chosen and gives Mid, while an
    // unknown name gives -1 and is raised to Low.
    return quality.empty() ? QualityConfig::Mid : std::max<int>(TransferStr2IntType(quality), QualityConfig::Low);
}

std::string QualityManager::GetQualityType(int quality) {
    // Levels can come unchecked from the quality file, so a number outside 0 to 2 gives an empty
    // name instead of reading past the array. The text form of this method reads an empty name as
    // Mid.
    return quality >= 0 && quality < std::ssize(kLevelNames) ? std::string(kLevelNames[quality]) : "";
}

// The match is exact, case included. The -1 for an unknown name carries meaning for callers:
// SettingDetails takes it as shadows off, and SetRenderPrec as nothing to change.
int QualityManager::TransferStr2IntType(std::string_view type) {
    const auto found = std::ranges::find(kLevelNames, type);
    return found == kLevelNames.end() ? -1 : static_cast<int>(found - kLevelNames.begin());
}

void QualityManager::SetDeviceQuality() {
    SetDeviceQuality(PlayerPrefsManager::Instance()->GameOptions_Quality());
    // The call above returns early when the level is unknown or there is no main camera. This
    // makes sure that the player's shadow and anti-aliasing choices are applied even then.
    SettingDetails();
}

void QualityManager::SetDeviceQuality(std::string_view type) {
    const Shared<QualityInfo> level = mConfig.mQualityDic.Get(GetQualityType(type));
    if (!level) return;
    mQualityInfo = level;
    if (level->mMaxScreenWidth < static_cast<float>(GlobalData::DeviceDefaultScreenWidth))
        SetScreenWidth(level->mMaxScreenWidth);
    Graphics::Quality()->level = level->mQualityType;

    const Ref<Camera> camera = Camera::Main();
    // The resolution and the engine's level are set by now. What follows has to wait for another
    // call, once a camera exists.
    if (!camera) return;
    camera->allowMultisampling = level->mCameraMSAA;
    camera->farClipPlane = level->mCameraFar;
    ProcessQuality(*camera, *level);
    QualityCulling::ShaderLOD::Culling_CelShadingTree(level->mQualityType, level->mMaxLOD);
    QualityCulling::ShaderLOD::Culling_CelShadingBuilding(level->mMaxLOD);
    QualityCulling::ShaderLOD::Culling_RoleNpcShader(level->mMaxLOD);
    QualityCulling::ShadowOcclusionLOD::Culliing(level->mQualityType, level);
    QualityCulling::Fog::CullingCurveFog(level->mCurveFog);
    QualityCulling::CullingDis::SetCullingDisParam(level->mCullingParam);
    // Comes after the engine's level has been set, so the player's own choices are written last.
    SettingDetails();
}

void QualityManager::SettingDetails() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const Shared<QualitySettings> settings = Graphics::Quality();
    const int precision = TransferStr2IntType(prefs->ShadowPrecision());
    settings->shadows = precision >= 0;
    // The -1 that stands for no shadows is not a valid resolution, so it is raised to 0. "Low"
    // also gives 0, but with shadows on; "High" gives 2.
    settings->shadowResolution = std::max(precision, 0);

    // Without shadows the player's circle stands in for his shadow. The scene's main light stays on: the engine's
    // switch already keeps it from casting shadows, and switched off with them it would leave the world unlit.
    if (const Ref<RoleObject> player = LocalPlayer()) {
        if (player->CircleShadow) player->CircleShadow->SetActive(!settings->shadows);
    }

    if (!prefs->Anti_Aliasing()) {
        settings->antiAliasing = 0;
    } else if (const int level = TransferStr2IntType(prefs->GameOptions_Quality()); level >= QualityConfig::Mid) {
        settings->antiAliasing = level == QualityConfig::High ? 4 : 2;
    }
}

void QualityManager::SetRenderPrec() {
    const int precision = TransferStr2IntType(PlayerPrefsManager::Instance()->RenderingPrecision());
    // Must come before the array is indexed. Past this point the number is between 0 and 2.
    if (precision < 0) return;
    // Rendering precision borrows the width of the quality level with the same number. For "Low"
    // with no such level configured, the width is 960, which makes a display of 1920 by 1080 draw
    // at 960 by 540.
    const Shared<QualityInfo> level = mConfig.mQualityDic.Get(precision);
    const float width = level ? level->mMaxScreenWidth : kUnconfiguredWidths[precision];
    // The width is a cap, as for a quality level: a screen narrower than it draws at its own size, not wider, which
    // would draw more pixels than it shows.
    SetScreenWidth(std::min(width, static_cast<float>(GlobalData::DeviceDefaultScreenWidth)));
}

}  // namespace kage
