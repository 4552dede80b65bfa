/*
 * Fits the background downloader to the high-resolution set and keeps a flag for whether the set
 * is complete. A missing local list clears the flag, a successful check sets it from the queue,
 * and the end of the loading raises it.
 */
#include "patch/high_res_updater_manager.h"

#include "base/log.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/core/web_request.h"
#include "patch/store_layout.h"

namespace kage {

HighResUpdaterManager::HighResUpdaterManager() : BackgroundDownloader(kHighResFolder, ServerHighRVL) {}

void HighResUpdaterManager::OnCreated() {
    sInstance = this;
    BackgroundDownloader::OnCreated();
}

void HighResUpdaterManager::OnLocalListRead(bool found) {
    if (found) return;
    Log::Error("file not exist:{}", LocalListPath());
    mHasHighRes = false;
}

void HighResUpdaterManager::OnCheckFailed(const WebRequest& request) {
    OnConnectResServerErrorEvent(request.Status());
    // A plain HTTP error goes only to the event; the log is for requests with an error text and
    // for answers whose list was unusable.
    if (request.ErrorText() || request.IsOk()) Log::Error("GetHighResVersion error:{}", request.Url());
}

bool HighResUpdaterManager::Fetch(const OnlineAssetData& entry, JobHandlers handlers) {
    return mThreads->LoadZip({mServerRoot, entry.path + "/" + entry.md5, mStoreRoot, entry.md5}, std::move(handlers));
}

void HighResUpdaterManager::OnFinished() {
    mHasHighRes = true;
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::FinashHighResLoad);
}

}  // namespace kage
