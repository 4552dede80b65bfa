// Hides an interface element through its canvas group while the screen is cleared for a cutscene, a story or a video
// (client event 89), and shows it again when the screen is restored (90). Both are immediate: the element keeps its
// object active, its place and its layout.
#pragma once

#include "base/any.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class CanvasGroup;
class RectTransform;

class PanelHideTween : public Component {
public:
    Ref<CanvasGroup> mGroup;
    Ref<RectTransform> mRect;
    // The resting anchored position, taken when it starts.
    Vector2 mPos{0, 0};
    // Whether it heeds events 89 and 90 at all.
    bool listenerEvent = true;
    // Whether its two listeners are on the bus now.
    bool bRegistEvent = false;

    // The quest tracker keeps the resting position in step when it moves the element.
    PROPERTY Vector2 propPos() const { return mPos; }
    void SetpropPos(Vector2 position) { mPos = position; }

    void AddEvent();
    void RemoveEvent();
    // Hides the element at once.
    void Play();
    // Shows it again at once, unless a story, film or dialogue panel is loaded.
    void ResetPanel();
    void OnClearScreenPanel(const Any& obj);
    void OnRestoreScreenPanel(const Any& obj);

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void Unregister();
};

}  // namespace kage
