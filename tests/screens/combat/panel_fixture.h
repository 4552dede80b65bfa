// Panels of the combat screen on a canvas, with their widgets made on request at the paths the panels look for.
#pragma once

#include "base/text.h"
#include "common/timer_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/object_path.h"
#include "support/game/app_test.h"

namespace kage {

// The view on `root`, as the view manager makes it, up to its preparation.
template <class View>
Ref<View> Open(Ref<SceneObject> root) {
    const Ref<View> view = root->AddComponent<View>();
    view->ViewObject = root;
    view->ViewTransform = root->Transform();
    view->ViewName = root->Name();
    view->OnPreView();
    return view;
}

class CombatPanelTest : public WithCanvas<AppTest> {
protected:
    // Frames of the main loop: the engine, then the timers.
    void Frame(int frames = 1, double seconds = kFrameSeconds) {
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, seconds);
            mTimers->OnUpdate();
        }
    }
};

}  // namespace kage
