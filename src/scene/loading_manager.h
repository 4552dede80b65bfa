// Switches from one scene to the next.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/manager.h"

namespace kage {

class LoadingManager : public Manager<LoadingManager> {
public:
    void OnUpdate();
    void LoadLevel(std::string_view nextName);
    bool IsLoading = false;
    std::string CurrentSceneName;

    // The loading screen's bar, from 0 to 1.
    float Progress = 0;
};

}  // namespace kage
