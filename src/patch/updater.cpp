/*
 * Runs start-up as a chain of callbacks: managers, strings, web configuration, an optional check
 * of the high-resolution server, the forced-update test, the base patch, an optional
 * high-resolution patch, the opening of the store and the hand-over to Main. RunPatcher gives each
 * patcher the same kinds of callback, for a failed list, the result of a check and progress. A
 * failed configuration or list offers a retry, which re-enters the chain, or quitting. The patcher
 * members are filled as their stages start, so a callback that uses one relies on its Init method
 * having run. Debug mode goes from the configuration straight to Main.
 */
#include "patch/updater.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "common/add_components.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/interfaces/i_quality_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/core/engine.h"
#include "engine/core/installed.h"
#include "engine/core/screen.h"
#include "host/device_services.h"
#include "net/session/safe_http_manager.h"
#include "net/session/server_status_manager.h"
#include "net/session/web_stream_manager.h"
#include "patch/connect_res_server_manager.h"
#include "patch/high_res_updater.h"
#include "patch/high_res_updater_manager.h"
#include "patch/init_strings.h"
#include "patch/no_room.h"
#include "patch/resources_updater.h"
#include "patch/start_up_service.h"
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

namespace kage {
namespace {

// The gap between switching the screen to loading and asking the player, the same for all three
// patches.
constexpr double kPromptDelaySeconds = 0.1;
constexpr double kRecheckDelaySeconds = 1;
// These must be lower-case, because OpenStorePage lowers the address before it compares.
constexpr std::string_view kStoreSchemes[] = {"https://", "http://", "market://", "itms-apps://"};

// Looked up at each use, so no stage has to hold on to the screen.
Ref<ConnectResServerManager> UpdateScreen() { return ConnectResServerManager::Instance(); }

void Quit() { Engine::Quit(); }

// The conversion comes before the division to keep the fraction: 1536 kilobytes give 1.5, not 1.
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
    // Versions compare number by number, so 1.10 is later than 1.9, and 1.2.0 is later than 1.2
    // because the longer list wins when the rest is equal. An equal or earlier target forces
    // nothing.
    return target && own && *target > *own;
}

void OpenStorePage() {
    const std::string& url = GlobalData::mForceUpdateUrl;
    // Only the comparison ignores case; the address is opened as it was spelt. An empty one
    // matches no scheme and is logged.
    if (std::ranges::any_of(kStoreSchemes, [&](std::string_view scheme) { return ToLower(url).starts_with(scheme); })) {
        DeviceServices::Current().OpenUrl(url);
    } else {
        Log::Error("the application must be updated, but \"{}\" is not the address of a store page", url);
    }
}

// The patcher's own codes may have words; a server's status is shown as its number.
void ShowStop(const Patcher& patcher, int64_t code, ResUpdateDelegate retry, ResUpdateDelegate quit) {
    const Ref<ConnectResServerManager> screen = UpdateScreen();
    // Both conditions are needed: the patcher has recorded a lack of room, and this stop is a
    // failed write. Any other stop goes on to the choices below, even if a lack is on record.
    if (const auto& lack = patcher.LackOfRoom(); lack && code == PatchError::WriteFailed) {
        return screen->ShowNoRoom(code, lack->folder, NeededMegabytes(lack->neededBytes), std::move(retry),
                                  std::move(quit));
    }
    if (patcher.HasOwnCode()) return screen->ShowPatchError(code, std::move(retry), std::move(quit));
    screen->ShowNetError(code, std::move(retry), std::move(quit));
}

void ShowProgress(const Patcher& patcher) {
    UpdateScreen()->ShowUpdating(Megabytes(patcher.UpdatedSize()), Megabytes(patcher.UpdateTotalSize()));
}

// The patcher has moved on to its next server root by then.
Routine CheckAgainLater(Ref<Patcher> patcher) {
    // The patcher is passed as a Ref by value, so the routine keeps its own copy while it waits.
    // The component may be gone by the time the wait ends, hence the test before the call.
    co_await Seconds{kRecheckDelaySeconds};
    if (patcher) patcher->CheckUpdater();
}

}  // namespace

void Updater::OnCreated() {
    SafeHttpManager::Instance().Init(KAGE_SIGNING_KEY, GlobalData::DeviceUID(), true, true);
    Screen::SetMaySleep(false);
    // This starts SetLocalJson, which waits for two frame ends before it loads any strings, so the
    // language below is chosen first although its call comes second.
    CheckAPPUpdate();
    ChooseDefaultLanguage();
}

void Updater::CheckAPPUpdate() {
    // The managers must exist before SetLocalJson runs, since it reaches the channel, tracking and
    // screen managers through their instances.
    AddEarlyManagers(*Object());
    SetLocalJson();
}

void Updater::AddEarlyManagers(SceneObject& launch) {
    const int longSide = GlobalData::DeviceScreenWidth();
    const int shortSide = GlobalData::DeviceScreenHeight();
    // Width over height as a fraction: 2400 by 1080 gives about 2.22, where integer division would
    // give 2.
    GlobalData::WHRate = static_cast<float>(longSide) / static_cast<float>(shortSide);
    GlobalData::DeviceDefaultScreenWidth = longSide;
    GlobalData::DeviceDefaultScreenHeight = shortSide;

    StartUpService& startUp = Installed<StartUpService>::Get();
    // The managers are added in a fixed sequence. The two that belong to higher tiers go through
    // the service, which splits the list into several calls to keep their places in it.
    AddComponents<LogManager>(launch);
    startUp.AddMoviePlayerManager(launch);
    AddComponents<AtlasManager, PaymentManager, WebStreamManager>(launch);
    startUp.AddQualityManager(launch);
    AddComponents<ServerStatusManager, MapleMgr, ConnectResServerManager, AppTrackManager, ChannelMgr, CacheManager,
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
    // The strings are loaded before the screen takes them up, and both come before its first
    // message.
    UpdateScreen()->InitString();
    UpdateScreen()->ShowConnecting();

    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    prefs->SetUseHighRes(prefs->ChoooseUseHighRes());
    ResourcesDefine::Init();
    if (plugins->GetisNotch()) plugins->SetBangs(1);

    // Both branches lead to the web configuration. On a low-quality device the chain pauses until
    // the screen calls back.
    if (Installed<IQualityManager>::Get().GetIsLowQuality()) {
        UpdateScreen()->ShowLowQuality({this, &Updater::OnLowQualityCallback});
    } else {
        DelayLoadAllWebConfig();
    }
}

void Updater::OnLowQualityCallback() { DelayLoadAllWebConfig(); }

Routine Updater::DelayLoadAllWebConfig() {
    co_await NextFrame{};
    WebStreamManager::Instance()->LoadAllWebConfig({this, &Updater::LoadAllWebConfigComplete},
                                                   {this, &Updater::LoadAllWebConfigError});
}

void Updater::LoadAllWebConfigComplete() { ICheckAPPResUpdate(); }

void Updater::LoadAllWebConfigError(int64_t code) {
    LogManager::LogError("LoadAllWebConfigError", code);
    UpdateScreen()->ShowConfigError(code, {this, &Updater::ConnectResServer}, {this, &Updater::DontConnectResServer});
}

// The retry for a failed configuration and also for a failed check of the high-resolution server.
// Either way the whole configuration is loaded again, and the later stages follow from it.
void Updater::ConnectResServer() {
    UpdateScreen()->ShowConnecting();
    DelayLoadAllWebConfig();
}

void Updater::DontConnectResServer() { Quit(); }

Routine Updater::ICheckAPPResUpdate() {
    co_await EndOfFrames(2);
    if (!GlobalData::ShowHighRes) co_return CheckAPPResUpdate();

    // A retry comes through here again, so an existing manager is reused instead of a second one
    // being added.
    mHighUpdaterManager = Object()->GetOrAddComponent<HighResUpdaterManager>();
    mHighUpdaterManager->OnConnectResServerErrorEvent = {this, &Updater::OnConnectOnlineResServerErrorEvent};
    mHighUpdaterManager->OnConnectResServerSuccessEvent = {this, &Updater::OnConnectOnlineResServerSuccessEvent};
    // The callbacks are set before this call, which starts the work that reports through them. The
    // chain goes on in one of the two handlers below.
    mHighUpdaterManager->PrepareResource(GlobalData::mHighResServer);
}

void Updater::OnConnectOnlineResServerErrorEvent(int64_t code) {
    UpdateScreen()->ShowNetError(code, {this, &Updater::ConnectResServer}, {this, &Updater::DontConnectResServer});
}

void Updater::OnConnectOnlineResServerSuccessEvent() {
    // The scripts check again later, and that must not start the client a second time.
    mHighUpdaterManager->OnConnectResServerErrorEvent = nullptr;
    mHighUpdaterManager->OnConnectResServerSuccessEvent = nullptr;
    CheckAPPResUpdate();
}

void Updater::CheckAPPResUpdate() {
    // Debug mode skips the forced-update test, the patches and the preparation of the store.
    if (GlobalData::mDebug) return ResPrepareComplete();
    CheckForceUpdate();
}

void Updater::CheckForceUpdate() {
    // When an update is forced the chain stops here: no patcher is created and Main is not added.
    if (IsUpdateForced()) return OpenStorePage();
    InitUpdater();
}

void Updater::InitUpdater() {
    mLaunchUpdater = Object()->AddComponent<ResourcesUpdater>();
    // Subscribed before PrepareResource, so the event is not missed even if it is raised during
    // that call.
    mLaunchUpdater->MoveResFinishedEvent.Add({this, &Updater::RVLFinished});
    mLaunchUpdater->PrepareResource();
}

void Updater::RVLFinished() {
    // The server is contacted only now that the local list is ready, as the check needs something
    // to compare with.
    SetResServerUrl(GlobalData::mResourceServer);
    DelayShowResVersion();
}

void Updater::SetResServerUrl(const std::string& path) {
    RunPatcher(*mLaunchUpdater, path, {this, &Updater::ConnectResServerError}, {this, &Updater::CheckResUpdate},
               {this, &Updater::ResUpdating});
}

Routine Updater::DelayShowResVersion() {
    co_await EndOfFrames(3);
    UpdateScreen()->InitVersionInfo();
}

void Updater::ConnectResServerError(int64_t code) {
    // The retry checks again with the same patcher after a second, and does not reload the web
    // configuration.
    ShowStop(*mLaunchUpdater, code, {this, &Updater::ReConnectServerResversion},
             {this, &Updater::DontConnectResServer});
}

void Updater::ReConnectServerResversion() {
    UpdateScreen()->ShowConnecting();
    IDelayReConnectServerResversion();
}

Routine Updater::IDelayReConnectServerResversion() { return CheckAgainLater(mLaunchUpdater); }

void Updater::CheckResUpdate(bool needUpdate) {
    // The base patch comes first. The high-resolution stage follows only when nothing is left to
    // update, the configuration shows that set and the player's choice is for it; otherwise the
    // store is opened directly.
    if (needUpdate) {
        UpdateScreen()->ShowLoading();
        DelayShowUserUpdateInfo();
    } else if (GlobalData::ShowHighRes && PlayerPrefsManager::Instance()->ChoooseUseHighRes()) {
        InitHighResUpdater();
    } else {
        PrepareResources();
    }
}

Routine Updater::DelayShowUserUpdateInfo() {
    co_await Seconds{kPromptDelaySeconds};
    ShowUserUpdateInfo();
}

void Updater::ShowUserUpdateInfo() { AskToDownload(*mLaunchUpdater, {this, &Updater::UpdateRes}); }

void Updater::UpdateRes() { mLaunchUpdater->StartUpdate(); }

void Updater::ResUpdating() { ShowProgress(*mLaunchUpdater); }

void Updater::InitHighResUpdater() {
    mHighUpdater = Object()->AddComponent<HighResUpdater>();
    mHighUpdater->CheckLocalFinishedEvent = {this, &Updater::CheckLocalFinished};
    mHighUpdater->PrepareResource();
}

void Updater::CheckLocalFinished(bool hasLocalList) {
    // With no local list of the high-resolution set its patch is skipped, and start-up goes on to
    // open the store.
    if (!hasLocalList) return PrepareResources();
    SetHighResServerUrl(GlobalData::mHighResServer);
}

void Updater::SetHighResServerUrl(const std::string& path) {
    RunPatcher(*mHighUpdater, path, {this, &Updater::ConnectHighResServerError}, {this, &Updater::CheckHighResUpdate},
               {this, &Updater::HighResUpdating});
}

void Updater::ConnectHighResServerError(int64_t code) {
    ShowStop(*mHighUpdater, code, {this, &Updater::ReConnectServerHighResversion},
             {this, &Updater::DontConnectResServer});
}

void Updater::ReConnectServerHighResversion() {
    UpdateScreen()->ShowConnecting();
    IDelayReConnectServerHighResversion();
}

Routine Updater::IDelayReConnectServerHighResversion() { return CheckAgainLater(mHighUpdater); }

// The loading display doubles as the record of an earlier question: CheckResUpdate turns it on
// before it asks about the base patch. If it is not showing, this stage turns it on and asks for
// itself.
void Updater::CheckHighResUpdate(bool needUpdate) {
    if (!needUpdate) return PrepareResources();
    // The player who agreed to the base patch is not asked twice.
    if (UpdateScreen()->IsShowLoading()) return UpdateHighRes();
    UpdateScreen()->ShowLoading();
    DelayShowUserHighResUpdateInfo();
}

Routine Updater::DelayShowUserHighResUpdateInfo() {
    co_await Seconds{kPromptDelaySeconds};
    ShowUserHighResUpdateInfo();
}

void Updater::ShowUserHighResUpdateInfo() { AskToDownload(*mHighUpdater, {this, &Updater::UpdateHighRes}); }

void Updater::UpdateHighRes() { mHighUpdater->StartUpdate(); }

void Updater::HighResUpdating() { ShowProgress(*mHighUpdater); }

void Updater::InitZipUpdater() {
    mZipUpdater = Object()->AddComponent<ZipUpdater>();
    mZipUpdater->PrepareResource();
    // Unlike the other two patchers, this one is given its server straight after PrepareResource,
    // with no event in between.
    SetZipServerUrl(GlobalData::mZipResourceServer);
}

void Updater::SetZipServerUrl(const std::string& path) {
    // Set before RunPatcher, which starts the check, because the end of this stage is reported
    // through this event and not through the result of the check.
    mZipUpdater->EndUpdateEvent = {this, &Updater::ZipEndUpdate};
    RunPatcher(*mZipUpdater, path, {this, &Updater::ConnectZipResServerError}, {this, &Updater::CheckZipResUpdate},
               {this, &Updater::ZipUpdating});
}

void Updater::ConnectZipResServerError(int64_t code) {
    ShowStop(*mZipUpdater, code, {this, &Updater::ReConnectServerZipResversion},
             {this, &Updater::DontConnectResServer});
}

void Updater::ReConnectServerZipResversion() {
    UpdateScreen()->ShowConnecting();
    IDelayReConnectServerZipResversion();
}

Routine Updater::IDelayReConnectServerZipResversion() { return CheckAgainLater(mZipUpdater); }

// The packed patcher reports only true here, and its end through ZipEndUpdate.
void Updater::CheckZipResUpdate(bool /*needUpdate*/) {
    LogManager::Log("CheckZipResUpdate:true");
    UpdateScreen()->ShowLoading();
    DelayShowUserZipUpdateInfo();
}

Routine Updater::DelayShowUserZipUpdateInfo() {
    co_await Seconds{kPromptDelaySeconds};
    ShowUserZipUpdateInfo();
}

void Updater::ShowUserZipUpdateInfo() { AskToDownload(*mZipUpdater, {this, &Updater::UpdateZip}); }

void Updater::UpdateZip() { mZipUpdater->StartUpdate(); }

void Updater::ZipUpdating() { ShowProgress(*mZipUpdater); }

// The base patch starts from here, so the packed stage runs before it, never beside it.
void Updater::ZipEndUpdate() { InitUpdater(); }

void Updater::DontUpdate() { Quit(); }

// Order matters: the address and all the callbacks are in place before CheckUpdater, which may
// start reporting at once. Calling this again for the same patcher replaces its callbacks.
void Updater::RunPatcher(Patcher& patcher, const std::string& server, Delegate<void(int64_t)> onListFailed,
                         Delegate<void(bool)> onChecked, Action onUpdating) {
    patcher.SetResServerUrl(server);
    patcher.OnConnectResServerErrorEvent = std::move(onListFailed);
    patcher.CheckUpdateEvent = std::move(onChecked);
    patcher.UpdateErrorEvent = [](int code) {
        // Other codes are ignored by this handler; only a stall changes the screen here.
        if (code == PatchError::Stalled) UpdateScreen()->ShowStalled();
    };
    patcher.OnUpdatingEvent = std::move(onUpdating);
    patcher.CheckUpdater();
}

void Updater::AskToDownload(const Patcher& patcher, Action onAgreed) {
    // The total is read when the question is put, so this belongs after a check that found an
    // update. Declining quits the application.
    const std::string size = MegabytesText(Megabytes(patcher.UpdateTotalSize()));
    UpdateScreen()->ShowResLoad(size, std::move(onAgreed), {this, &Updater::DontUpdate});
}

void Updater::PrepareResources() {
    // The labels were filled in before any download; a patch that has ended may have moved the store on since.
    UpdateScreen()->InitVersionInfo();
    // Reached from three places: no base update with the high-resolution stage off, no local
    // high-resolution list, and no high-resolution update. Main is added only if the preparation
    // succeeds.
    IResManager::Instance()->Prepare({this, &Updater::ResPrepareComplete}, {this, &Updater::PrepareError});
}

void Updater::ResPrepareComplete() { HandOverToMain(*Object()); }

void Updater::PrepareError() { LogManager::LogError("PrepareError"); }

void Updater::HandOverToMain(SceneObject& launch) {
    // The configuration and Lua data are set first and Main is added last, because its creation
    // step runs inside AddMain and may rely on all that is done above it.
    IResManager::Instance()->SetConfigData();
    IResManager::Instance()->SetLuaData();
    ConfigUrlData::Init();
    AppTrackManager::Instance()->AppStartCollectData();
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::AppTrack_DeviceActive);
    Installed<StartUpService>::Get().AddMain(launch);
}

}  // namespace kage
