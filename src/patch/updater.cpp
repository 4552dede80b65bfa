#include "patch/updater.h"

#include <algorithm>

#include "app/core/client_event_define.h"
#include "app/core/client_event_manager.h"
#include "app/core/global_data.h"
#include "app/core/log_manager.h"
#include "app/core/player_prefs_manager.h"
#include "app/launch/add_components.h"
#include "app/launch/init_strings.h"
#include "app/launch/main.h"
#include "app/tools/game_tools.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "net/session/safe_http_manager.h"
#include "net/session/server_status_manager.h"
#include "net/session/web_stream_manager.h"
#include "patch/connect_res_server_manager.h"
#include "patch/high_res_updater.h"
#include "patch/high_res_updater_manager.h"
#include "patch/resources_updater.h"
#include "patch/zip_updater.h"
#include "platform/app_track_manager.h"
#include "platform/channel_mgr.h"
#include "platform/config_url_data.h"
#include "platform/crash_report_manager.h"
#include "platform/maple_mgr.h"
#include "platform/payment_manager.h"
#include "platform/plugins_manager.h"
#include "resources/atlas_manager.h"
#include "resources/cache_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/movie_player_manager.h"
#include "scene/quality_manager.h"

namespace kage {
namespace {

constexpr double kPromptDelaySeconds = 0.1;
constexpr double kRecheckDelaySeconds = 1;
constexpr std::string_view kStoreSchemes[] = {"https://", "http://", "market://", "itms-apps://"};

Ref<ConnectResServerManager> UpdateScreen() { return ConnectResServerManager::Instance(); }

void Quit() { Engine::Quit(); }

float Megabytes(int kilobytes) { return static_cast<float>(kilobytes) / 1024; }

Routine EndOfFrames(int count) {
    while (count-- > 0) co_await EndOfFrame{};
}

// A version that cannot be read forces nothing, or a slip in the configuration would lock every player out.
bool IsUpdateForced() {
    if (!GlobalData::mForceUpdate) return false;
    const auto target = ParseVersion(GlobalData::mTargetVersion);
    const auto own = ParseVersion(GlobalData::AppVersion());
    if (!target) Log::Error("the target version \"{}\" is not a version", GlobalData::mTargetVersion);
    return target && own && *target > *own;
}

void OpenStorePage() {
    const std::string& url = GlobalData::mForceUpdateUrl;
    if (std::ranges::any_of(kStoreSchemes, [&](std::string_view scheme) { return ToLower(url).starts_with(scheme); })) {
        GameTools::OpenURL(url);
    } else {
        Log::Error("the application must be updated, but \"{}\" is not the address of a store page", url);
    }
}

}  // namespace

void Updater::OnCreated() {
    SafeHttpManager::Instance().Init(KAGE_SIGNING_KEY, GlobalData::DeviceUID(), true, true);
    Screen::SetMaySleep(false);
    AddEarlyManagers(*Object());
    SetLocalJson();
    ChooseDefaultLanguage();
}

void Updater::AddEarlyManagers(SceneObject& launch) {
    const int longSide = GlobalData::DeviceScreenWidth();
    const int shortSide = GlobalData::DeviceScreenHeight();
    GlobalData::WHRate = static_cast<float>(longSide) / static_cast<float>(shortSide);
    GlobalData::DeviceDefaultScreenWidth = longSide;
    GlobalData::DeviceDefaultScreenHeight = shortSide;

    AddComponents<LogManager, MoviePlayerManager, AtlasManager, PaymentManager, WebStreamManager, QualityManager,
                  ServerStatusManager, MapleMgr, ConnectResServerManager, AppTrackManager, ChannelMgr, CacheManager,
                  CrashReportManager, IResManager>(launch);
}

Routine Updater::SetLocalJson() {
    co_await EndOfFrames(2);
    const Ref<PluginsManager> plugins = PluginsManager::Instance();
    plugins->Init(Object()->Name());
    ChannelMgr::Instance()->InitWithCallbackObject(Object()->Name());
    AppTrackManager::Instance()->AppTraceStart();
    AppTrackManager::Instance()->RegisterAllEvent();
    co_await EndOfFrames(2);

    LoadInitStrings();
    UpdateScreen()->InitString();
    UpdateScreen()->ShowConnecting();

    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    prefs->SetUseHighRes(prefs->ChoooseUseHighRes());
    ResourcesDefine::Init();
    if (plugins->GetisNotch()) plugins->SetBangs(1);

    if (QualityManager::Instance()->GetIsLowQuality()) {
        UpdateScreen()->ShowLowQuality({this, &Updater::DelayLoadAllWebConfig});
    } else {
        DelayLoadAllWebConfig();
    }
}

void Updater::ConnectResServer() {
    UpdateScreen()->ShowConnecting();
    DelayLoadAllWebConfig();
}

Routine Updater::DelayLoadAllWebConfig() {
    co_await NextFrame{};
    WebStreamManager::Instance()->LoadAllWebConfig({this, &Updater::ICheckAPPResUpdate},
                                                   {this, &Updater::LoadAllWebConfigError});
}

void Updater::LoadAllWebConfigError(int64_t code) {
    LogManager::LogError("LoadAllWebConfigError", code);
    UpdateScreen()->ShowNetError(code, {this, &Updater::ConnectResServer}, &Quit);
}

Routine Updater::ICheckAPPResUpdate() {
    co_await EndOfFrames(2);
    if (!GlobalData::ShowHighRes) co_return CheckAPPResUpdate();

    const Ref<HighResUpdaterManager> downloader = Object()->GetOrAddComponent<HighResUpdaterManager>();
    downloader->OnConnectResServerErrorEvent = {
        this, [this](int64_t code) {
            UpdateScreen()->ShowNetError(code, {this, &Updater::ConnectResServer}, &Quit);
        }};
    downloader->OnConnectResServerSuccessEvent = {this, [this, downloader] {
                                                      // The scripts check again later, and that must not start the
                                                      // client a second time.
                                                      downloader->OnConnectResServerErrorEvent = nullptr;
                                                      downloader->OnConnectResServerSuccessEvent = nullptr;
                                                      CheckAPPResUpdate();
                                                  }};
    downloader->PrepareResource(GlobalData::mHighResServer);
}

void Updater::CheckAPPResUpdate() {
    if (GlobalData::mDebug) return HandOverToMain(*Object());
    if (IsUpdateForced()) return OpenStorePage();
    InitUpdater();
}

void Updater::InitZipUpdater() {
    const Ref<ZipUpdater> patcher = Object()->AddComponent<ZipUpdater>();
    patcher->PrepareResource();
    patcher->EndUpdateEvent = {this, &Updater::InitUpdater};
    const auto onChecked = [this, patcher](bool) {
        LogManager::Log("CheckZipResUpdate:true");
        AskToDownload(patcher);
    };
    RunPatcher(patcher, GlobalData::mZipResourceServer, {this, onChecked});
}

void Updater::InitUpdater() {
    const Ref<ResourcesUpdater> patcher = Object()->AddComponent<ResourcesUpdater>();
    const auto onChecked = [this, patcher](bool needUpdate) {
        if (needUpdate) {
            AskToDownload(patcher);
        } else if (GlobalData::ShowHighRes && PlayerPrefsManager::Instance()->ChoooseUseHighRes()) {
            InitHighResUpdater();
        } else {
            PrepareResources();
        }
    };
    const auto onPrepared = [this, patcher, onChecked] {
        RunPatcher(patcher, GlobalData::mResourceServer, {this, onChecked});
        DelayShowResVersion();
    };
    patcher->MoveResFinishedEvent.Add({this, onPrepared});
    patcher->PrepareResource();
}

Routine Updater::DelayShowResVersion() {
    co_await EndOfFrames(3);
    UpdateScreen()->InitVersionInfo();
}

void Updater::InitHighResUpdater() {
    const Ref<HighResUpdater> patcher = Object()->AddComponent<HighResUpdater>();
    const auto onChecked = [this, patcher](bool needUpdate) {
        if (!needUpdate) return PrepareResources();
        // The player who agreed to the base patch is not asked twice.
        if (UpdateScreen()->IsShowLoading()) return patcher->StartUpdate();
        AskToDownload(patcher);
    };
    const auto onPrepared = [this, patcher, onChecked](bool hasLocalList) {
        if (!hasLocalList) return PrepareResources();
        RunPatcher(patcher, GlobalData::mHighResServer, {this, onChecked});
    };
    patcher->CheckLocalFinishedEvent = {this, onPrepared};
    patcher->PrepareResource();
}

void Updater::RunPatcher(Ref<Patcher> patcher, const std::string& server, Delegate<void(bool)> onChecked) {
    const Action retry{this, [this, patcher] { CheckAgain(patcher); }};
    patcher->SetResServerUrl(server);
    patcher->OnConnectResServerErrorEvent = [retry](int64_t code) { UpdateScreen()->ShowNetError(code, retry, &Quit); };
    patcher->CheckUpdateEvent = std::move(onChecked);
    patcher->UpdateErrorEvent = [](int code) {
        if (code == PatchError::Stalled) UpdateScreen()->ShowStalled();
    };
    patcher->OnUpdatingEvent = [patcher] {
        UpdateScreen()->ShowUpdating(Megabytes(patcher->UpdatedSize()), Megabytes(patcher->UpdateTotalSize()));
    };
    patcher->CheckUpdater();
}

Routine Updater::CheckAgain(Ref<Patcher> patcher) {
    UpdateScreen()->ShowConnecting();
    co_await Seconds{kRecheckDelaySeconds};
    patcher->CheckUpdater();
}

Routine Updater::AskToDownload(Ref<Patcher> patcher) {
    UpdateScreen()->ShowLoading();
    co_await Seconds{kPromptDelaySeconds};
    const std::string size = MegabytesText(Megabytes(patcher->UpdateTotalSize()));
    UpdateScreen()->ShowResLoad(size, {patcher, &Patcher::StartUpdate}, &Quit);
}

void Updater::PrepareResources() {
    IResManager::Instance()->Prepare({this, [this] { HandOverToMain(*Object()); }},
                                     [] { LogManager::LogError("PrepareError"); });
}

void Updater::HandOverToMain(SceneObject& launch) {
    IResManager::Instance()->SetConfigData();
    IResManager::Instance()->SetLuaData();
    ConfigUrlData::Init();
    AppTrackManager::Instance()->AppStartCollectData();
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::AppTrack_DeviceActive);
    launch.AddComponent<Main>();
}

}  // namespace kage
