// Everything between the splash and Main: the early managers, the language, the remote configuration, the forced-update
// check, the patches, and the opening of the store. Each stage reports through a callback that starts the next.
#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace kage {

class Patcher;

class Updater : public Component {
public:
    // An optional stage, which leads on to the base patch. Start-up as it is built does not enter it.
    void InitZipUpdater();

    // The two ends of start-up, for a test that needs no servers between them.
    NO_SCRIPT static void AddEarlyManagers(SceneObject& launch);
    NO_SCRIPT static void HandOverToMain(SceneObject& launch);

private:
    void OnCreated() override;
    Routine SetLocalJson();

    void ConnectResServer();
    Routine DelayLoadAllWebConfig();
    void LoadAllWebConfigError(int64_t code);
    Routine ICheckAPPResUpdate();
    void CheckAPPResUpdate();

    void InitUpdater();
    Routine DelayShowResVersion();
    void InitHighResUpdater();
    void PrepareResources();

    // Runs the check of a prepared patcher, with the screen showing its errors and its progress.
    void RunPatcher(Ref<Patcher> patcher, const std::string& server, Delegate<void(bool)> onChecked);
    Routine CheckAgain(Ref<Patcher> patcher);
    Routine AskToDownload(Ref<Patcher> patcher);
};

}  // namespace kage
