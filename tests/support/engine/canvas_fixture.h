// A fixture with an overlay canvas on a screen of 400 by 300 pixels, and a finger to touch it with.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "support/engine/engine_test.h"

namespace kage {

template <class Base>
class WithCanvas : public Base {
protected:
    explicit WithCanvas(auto... arguments) : Base(arguments...) {
        Screen::SetDisplaySize(400, 300);
        mCanvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        mCanvas->Object()->AddComponent<PointerHitTester>();
    }

    // A T on a new object that covers `area`, measured from the lower left of its parent (by default the canvas).
    template <class T = Image>
    Ref<T> Add(Rect area, Ref<Component> parent = nullptr, std::string name = "Element") {
        if (!parent) parent = mCanvas;
        const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent->Transform());
        const Ref<RectTransform> rectangle = object->AddComponent<RectTransform>();
        rectangle->SetAnchors({0, 0}, {0, 0});
        rectangle->SetOffsets(area.Min(), area.Max());
        return object->GetOrAddComponent<T>();
    }

    // A T beside an image, which gives it something to be hit by.
    template <class T>
    Ref<T> AddOnImage(Rect area, Ref<Component> parent = nullptr, std::string name = "Element") {
        return Add(area, parent, std::move(name))->Object()->template AddComponent<T>();
    }

    // Each takes a frame.
    void Press(Vector2 at, int finger = 0) { InputFeed::TouchDown(finger, at), this->Step(); }
    void MoveTo(Vector2 at, int finger = 0) { InputFeed::TouchMove(finger, at), this->Step(); }
    void Release(Vector2 at, int finger = 0) { InputFeed::TouchUp(finger, at), this->Step(); }
    void Tap(Vector2 at) { Press(at), Release(at); }

    Ref<Canvas> mCanvas;
};

class CanvasTest : public WithCanvas<EngineTest> {};

}  // namespace kage
