// Lets meshes and particles be drawn inside a panel.
#pragma once

#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

class Canvas;
class Image;
class RectTransform;
class Renderer;

// From Init on, keeps the renderers at and below it just above the canvas of the nearest image over it.
class UIDepthBaseOn : public Component {
public:
    void Init();
    void ReSet();

    SAVED Ref<Image> Target;
    SAVED Ref<Canvas> Panel;
    SAVED bool runOnlyOnce = false;
    SAVED int rendererQOffset = 1;

protected:
    void OnFrame() override;

    List<Ref<Renderer>> mRenders;

private:
    void FindPanel();

    // Init has run, and no frame since.
    bool mInit = false;
    int lastQueue = -1;
};

// Also clips "MaskEffect" materials to the scroll view around it. They are shared, so all their users are clipped.
class UIDepthWithMask : public UIDepthBaseOn {
public:
    // Set once the clip is applied; clear it to apply it again.
    SAVED bool Changed = false;

private:
    void OnFrame() override;
    void FindClipArea();
    void Clip();

    Ref<RectTransform> targetRect;
};

}  // namespace kage
