// Makes the horizontal scroll view beside it snap to the nearest page after a drag.
#pragma once

#include "base/delegate.h"
#include "engine/canvas/canvas_component.h"
#include "engine/canvas/pointer_event.h"

namespace kage {

class ScrollView;

class PageView : public CanvasComponent, public DragHandler {
public:
    Delegate<void(int page)> OnPageChanged;
    // One child for each page.
    SAVED Ref<RectTransform> content;
    // A snap lasts 1 / smooting seconds.
    SAVED float smooting = 4;
    // How many times its own length a drag is thrown on.
    SAVED float sensitivity = 0;
    // One toggle for each page, if it is set.
    SAVED Ref<SceneTransform> toggleList;

    // To be called whenever the number of pages has changed.
    void init();
    void pageTo(int index);
    void SetPageIndex(int index);
    // Switches the page's toggle on.
    void GetIndex(int index);

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void OnFrame() override;
    Ref<ScrollView> View() const;

    // Positions are the scroll view's normalized ones.
    List<float> posList;
    int currentPageIndex = -1;
    float startDragHorizontal = 0;
    float targethorizontal = 0;
    float startTime = 0;
    bool isDrag = false;
    bool stopMove = true;
};

}  // namespace kage
