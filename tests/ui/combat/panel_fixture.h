// Panels of the combat screen on a canvas, with their widgets made on request at the paths the panels look for.
#pragma once

#include "app/core/timer_manager.h"
#include "base/text.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"

namespace kage {

// The object at `path` under `root`, made with the objects above it, each with a rectangle.
inline Ref<SceneObject> At(Ref<SceneObject> root, std::string_view path) {
    Ref<SceneObject> at = root;
    for (const std::string& name : Split(path, '/')) {
        if (const Ref<SceneTransform> child = at->Transform()->Find(name)) {
            at = child->Object();
            continue;
        }
        at = SceneObject::Create(name, at->Transform());
        at->AddComponent<RectTransform>();
    }
    return at;
}

template <class T>
Ref<T> Put(Ref<SceneObject> root, std::string_view path) {
    return At(root, path)->GetOrAddComponent<T>();
}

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
