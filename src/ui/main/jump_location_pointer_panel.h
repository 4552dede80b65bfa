// The main screen's pointers to the jump points of the current scene: one pointer each, kept nearest first, parked
// off screen for reuse when the scene has no more use for them.
#pragma once

#include "app/tools/dist_sort.h"
#include "base/list.h"
#include "base/ref.h"
#include "ui/view/i_view.h"

namespace kage {

class Canvas;
class IUnitObject;
class JumpPointerRenderer;
class RectTransform;

class JumpLocationPointerPanel : public IView {
public:
    void OnUpdate() override;
    void OnDestroy() override;
    // Pointers stand for jump points, not units, so there is no pointer of a unit to remove: it does nothing.
    void RemoveNpc(Ref<IUnitObject> unit);

    List<Ref<JumpPointerRenderer>> mJumpRenderer;
    List<Ref<JumpPointerRenderer>> mCacheRenderers;
    // Until the scene's jump points are found, the view does nothing in its frames, not even the base's work.
    bool mStopUpdate = true;
    JumpDistSort mSort;
    Ref<RectTransform> mRectRoot;
    Ref<SceneObject> mPointerTemplate;
    Ref<Canvas> mCanvas;
};

}  // namespace kage
