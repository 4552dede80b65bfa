// The composition root. It adds every manager to the object "Launch", takes start-up on to the login scene, and is the
// only place where managers are ticked, in one fixed order.
#pragma once

#include "engine/core/component.h"

namespace kage {

class Main : public Component {
public:
    // Goes on with start-up, once, if the start-up tables are loaded; otherwise shows which are not.
    void CheckInit();
    void Init();
    void OnLoadComplete();

    PROPERTY bool IsInited() const { return mInited; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;
    void OnAppPause(bool paused) override { paused ? OnPaused() : OnResumed(); }
    void OnAppQuit() override;

    void LoadStartUpTables();
    void OnPaused();
    void OnResumed();

    // The real time of the last pause at which the player's unit existed.
    double mPauseTime = 0;
    // The session is to end, as soon as no scene is loading.
    bool mPauseOvertime = false;
    bool mInited = false;
};

}  // namespace kage
