// Switches from one scene to the next: tears the old one down, waits in the empty scene while a loader works, loads
// the target and has it set up a frame later.
#pragma once

#include <string>
#include <string_view>

#include "common/interfaces/i_loading_manager.h"
#include "engine/core/manager.h"

namespace kage {

class ILoadingBase;

class LoadingManager : public Manager<LoadingManager>, public ILoadingManager {
public:
    using Interface = ILoadingManager;
    NO_SCRIPT bool GetIsLoading() const override { return IsLoading; }
    NO_SCRIPT std::string GetCurrentSceneName() const override { return CurrentSceneName; }
    NO_SCRIPT float GetProgress() const override { return Progress; }
    NO_SCRIPT void SetProgress(float progress) override { Progress = progress; }

    // Whether the name belongs to a family of scenes that can be entered.
    static bool CanLoad(std::string_view name);
    // May be called during a switch, which then leads to the new target. Any other name is logged and refused.
    void LoadLevel(std::string_view nextName) override;
    void OnUpdate();
    void LoadSceneComplete() { mLoading = false; }

    // Until the target has been set up.
    bool IsLoading = false;
    // Until the loader has finished.
    bool IsLoadingLevel = false;
    // While set, a finished switch waits in the empty scene.
    bool DisposingAB = false;
    // The loading screen's bar, from 0 to 1.
    float Progress = 0;

    std::string LastSceneName;
    // Changes only when the loader has finished.
    std::string CurrentSceneName;
    std::string NextSceneName;

private:
    void TearDownCurrentScene();
    void RequestTarget();
    void CheckAsyncOperation();

    Shared<ILoadingBase> mLoadBase;
    bool mLoading = false;
    bool mCheckAsyncOperation = false;
};

}  // namespace kage
