#include "patch/online_updater_manager.h"

#include "base/log.h"
#include "common/interfaces/i_loading_manager.h"
#include "engine/core/installed.h"
#include "engine/core/time.h"
#include "net/transport/game_command.h"
#include "patch/store_layout.h"
#include "platform/plugins_manager.h"
#include "resources/res_manager.h"

namespace kage {
namespace {

constexpr std::string_view kStartScene = "10600001";
constexpr double kRestAfterFailureSeconds = 60;
constexpr int kDownloadStateComplete = 1;

}  // namespace

void OnlineUpdaterManager::OnCreated() {
    sInstance = this;
    BackgroundDownloader::OnCreated();
}

void OnlineUpdaterManager::OnFrame() {
    const Ref<PluginsManager> plugins = PluginsManager::Instance();
    if (!plugins) return;
    if (!IsLoading) {
        if (MayStart()) StartLoadOnline();
    } else if (plugins->IsUnConnect()) {
        IsLoading = false;
        mThreads->Close();
    }
}

bool OnlineUpdaterManager::MayStart() const {
    return NeedOnlineLoad() && Time::RealNow() >= mRestsUntil && PluginsManager::Instance()->IsWifiConnect() &&
           Installed<ILoadingManager>::IsInstalled() &&
           Installed<ILoadingManager>::Get().GetCurrentSceneName() == kStartScene;
}

void OnlineUpdaterManager::StartLoadOnline() {
    Log::Error("StartLoadOnline+++++++++++++++++");
    BackgroundDownloader::StartLoadOnline();
}

void OnlineUpdaterManager::OnLocalListRead(bool found) {
    Log::Error("localPath : {}", LocalListPath());
    if (!found) Log::Error("file not exist:{}", LocalListPath());
}

void OnlineUpdaterManager::OnCheckFailed(const WebRequest&) {
    OnConnectResServerErrorEvent();
    Log::Error("GetOnlineResVersion error");
}

bool OnlineUpdaterManager::Fetch(const OnlineAssetData& entry, JobHandlers handlers) {
    const std::string fileName = IsVideoFolder(entry.path) ? entry.name : entry.path + "/" + entry.md5;
    return mThreads->Load({mServerRoot, fileName, mStoreRoot, entry.md5}, std::move(handlers));
}

void OnlineUpdaterManager::OnGaveUp() { mRestsUntil = Time::RealNow() + kRestAfterFailureSeconds; }

void OnlineUpdaterManager::OnFinished() {
    GameCommand::SendOnlineResloadState(kDownloadStateComplete);
    IResManager::Instance()->CombineOnlineManifest();
}

}  // namespace kage
