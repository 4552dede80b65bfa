// The loading of levels, for the session, the tables and the patches: LoadingManager (scene/loading_manager.h)
// implements it.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT ILoadingManager {
public:
    virtual void LoadLevel(std::string_view nextName) = 0;
    // Its IsLoading and CurrentSceneName: the name of the scene that it has loaded.
    virtual bool GetIsLoading() const = 0;
    virtual std::string GetCurrentSceneName() const = 0;
    // Its Progress: the loading screen's bar, from 0 to 1.
    virtual float GetProgress() const = 0;
    virtual void SetProgress(float progress) = 0;

protected:
    ~ILoadingManager() = default;
};

}  // namespace kage
