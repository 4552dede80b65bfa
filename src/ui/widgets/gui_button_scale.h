// Scales a button while it is pressed.
#pragma once

#include "ui/widgets/gui_event_listener.h"

namespace kage {

class Image;

class GUIButtonScale : public Component {
public:
    SAVED kage::ListenerType ListenerType = kage::ListenerType::Normal;
    // By default the image of its own element.
    SAVED Ref<Image> tweenTarget;
    SAVED Vector3 hover{1.1f, 1.1f, 1.1f};
    SAVED Vector3 pressed{1.05f, 1.05f, 1.05f};
    SAVED float duration = 0.15f;

    // The listener calls only the first two.
    void OnPress() { ScaleTo(pressed); }
    void OnUp() { ScaleTo(originalScale); }
    void OnEnter() { ScaleTo(hover); }
    void OnExit() { ScaleTo(originalScale); }

private:
    void OnCreated() override;
    void OnFirstFrame() override { FindTarget(); }

    void FindTarget();
    void ScaleTo(Vector3 scale);

    Vector3 originalScale{1, 1, 1};
};

}  // namespace kage
