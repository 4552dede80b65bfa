// The components of one object that drawing, hit tests and layout ask for in every frame.
#pragma once

#include <cstring>
#include <utility>

#include "base/ref.h"

namespace kage {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class PointerHitTester;
class SceneObject;

namespace detail {

// The first of each kind, enabled or not.
struct CanvasParts {
    Ref<Canvas> canvas;
    Ref<PointerHitTester> hitTester;
    Ref<CanvasGroup> group;
    Ref<Graphic> graphic;
    Ref<Mask> mask;
    Ref<LayoutElement> layoutElement;
    Ref<LayoutGroup> layoutGroup;

    // Looks again if the object has gained or lost a component.
    void Refresh(const SceneObject& object);

private:
    // How many components there were, and the last of them.
    std::pair<int, TrackedId> mSeen;
};

// The component if it is there and enabled, else null.
template <class T>
T* IfEnabled(Ref<T> component) {
    T* found = component.Get();
    return found && found->Enabled() ? found : nullptr;
}

// Bit for bit, where == of the maths types has a tolerance.
template <class T>
bool Identical(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace detail
}  // namespace kage
