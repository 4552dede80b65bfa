// Preloads for the two scenes of the login side, and sets them up.
#pragma once

#include <string>

#include "base/list.h"
#include "common/interfaces/i_login_scene_manager.h"
#include "engine/core/manager.h"
#include "engine/core/routine.h"

namespace kage {

class LoginSceneManager : public Manager<LoginSceneManager>, public ILoginSceneManager {
public:
    using Interface = ILoginSceneManager;
    NO_SCRIPT void SetOpenRoleLogin(bool roles) override { openRoleLogin = roles; }

    void PreLoadRes();
    bool ResLoaded() const { return mResLoaded; }
    float PreLoadProgress() const { return mPreLoadProgress; }
    void OnLoginScenePreLoadComplete();
    void OnLoginScenePreLoadProgress(float progress) { mPreLoadProgress = progress; }

    // Sets up "Start".
    void InitStart();
    // Sets up the role scene.
    void Init();
    void UnLoad();

    // Opens the role panel in place of the login panel.
    static inline bool openRoleLogin = true;
    // The intro has been started in this run.
    static inline bool playIntro = false;
    bool PreLoading = false;

private:
    void OnCreated() override;
    Routine PreLoad(List<std::string> paths);

    List<std::string> mPreLoadList;
    float mPreLoadProgress = 0;
    bool mResLoaded = false;
};

}  // namespace kage
