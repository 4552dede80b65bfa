// A world for a panel to be measured in: the engine on a manual clock, a 1920 by 1080 display, the managers that panels
// reach and a canvas under which to open the panel.
#pragma once

#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"

namespace kage {

struct PanelWorld {
    PanelWorld() {
        Screen::SetDisplaySize(1920, 1080);
        launch->AddComponent<ClientEventManager>();
        launch->AddComponent<TimerManager>();
        canvas->AddComponent<Canvas>();
    }

    Engine engine{Engine::ClockKind::Manual};
    Ref<SceneObject> launch = SceneObject::Create("Launch");
    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
};

}  // namespace kage
