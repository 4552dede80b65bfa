// Components by which a scene finishes the player's arrival from inside.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace kage {

// Starts the scene's services, and takes the loading screen down when the scene is fit to be seen. It belongs on the
// object that carries DayNight.
class SceneLoaded : public Component {
private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    Routine ResumeHeartbeats();
    Routine CheckAutoRender();
    void OnSceneLoaded(const Any&);
    void OnStartPlayCG(const Any&);
    void OnDestroyLoadingPanel();
};

// Tells the server that nothing is being downloaded.
class DefaultSceneLoaded : public Component {
private:
    void OnCreated() override;
    void OnFirstFrame() override { ReportDownloadState(); }
    Routine ReportDownloadState();
};

}  // namespace kage
