// Everything between the splash and Main: the early managers, the language, the remote configuration, the forced-update
// check, the patches, and the opening of the store. Each stage reports through a callback that starts the next.
#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace kage {

class HighResUpdater;
class HighResUpdaterManager;
class Patcher;
class ResourcesUpdater;
class ZipUpdater;

class Updater : public Component {
public:
    // An optional stage, which leads on to the base patch. Start-up as it is built does not enter it.
    void InitZipUpdater();

    // The two ends of start-up, for a test that needs no servers between them.
    NO_SCRIPT static void AddEarlyManagers(SceneObject& launch);
    NO_SCRIPT static void HandOverToMain(SceneObject& launch);

private:
    void OnCreated() override;
    void CheckAPPUpdate();
    Routine SetLocalJson();
    void OnLowQualityCallback();

    // The remote configuration, and the background check of the high-resolution set.
    Routine DelayLoadAllWebConfig();
    void LoadAllWebConfigComplete();
    void LoadAllWebConfigError(int64_t code);
    void ConnectResServer();
    void DontConnectResServer();
    Routine ICheckAPPResUpdate();
    void OnConnectOnlineResServerErrorEvent(int64_t code);
    void OnConnectOnlineResServerSuccessEvent();
    void CheckAPPResUpdate();
    void CheckForceUpdate();

    // The base patch.
    void InitUpdater();
    void RVLFinished();
    void SetResServerUrl(const std::string& path);
    Routine DelayShowResVersion();
    void ConnectResServerError(int64_t code);
    void ReConnectServerResversion();
    Routine IDelayReConnectServerResversion();
    void CheckResUpdate(bool needUpdate);
    Routine DelayShowUserUpdateInfo();
    void ShowUserUpdateInfo();
    void UpdateRes();
    void ResUpdating();

    // The high-resolution patch.
    void InitHighResUpdater();
    void CheckLocalFinished(bool hasLocalList);
    void SetHighResServerUrl(const std::string& path);
    void ConnectHighResServerError(int64_t code);
    void ReConnectServerHighResversion();
    Routine IDelayReConnectServerHighResversion();
    void CheckHighResUpdate(bool needUpdate);
    Routine DelayShowUserHighResUpdateInfo();
    void ShowUserHighResUpdateInfo();
    void UpdateHighRes();
    void HighResUpdating();

    // The packed stage.
    void SetZipServerUrl(const std::string& path);
    void ConnectZipResServerError(int64_t code);
    void ReConnectServerZipResversion();
    Routine IDelayReConnectServerZipResversion();
    void CheckZipResUpdate(bool needUpdate);
    Routine DelayShowUserZipUpdateInfo();
    void ShowUserZipUpdateInfo();
    void UpdateZip();
    void ZipUpdating();
    void ZipEndUpdate();

    void DontUpdate();
    void PrepareResources();
    void ResPrepareComplete();
    void PrepareError();

    // What the three patchers share: the screen shows their errors and their progress.
    void RunPatcher(Patcher& patcher, const std::string& server, Delegate<void(int64_t)> onListFailed,
                    Delegate<void(bool)> onChecked, Action onUpdating);
    void AskToDownload(const Patcher& patcher, Action onAgreed);

    // Each is empty until its stage starts. The base patcher removes itself when its patch ends.
    Ref<ZipUpdater> mZipUpdater;
    Ref<ResourcesUpdater> mLaunchUpdater;
    Ref<HighResUpdaterManager> mHighUpdaterManager;
    Ref<HighResUpdater> mHighUpdater;
};

}  // namespace kage
