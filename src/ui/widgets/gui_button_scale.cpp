/*
 * Tweens the scale of a button's image when the GUIEventListener, which is given this component in
 * OnCreated, reports a press or release.
 */
#include "ui/widgets/gui_button_scale.h"

#include "engine/canvas/image.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tweens.h"

namespace kage {

void GUIButtonScale::OnCreated() {
    GUIEventListener::GetOrAdd(Object(), ListenerType)->bs = this;
    originalScale = Transform()->LocalScale();
}

void GUIButtonScale::FindTarget() {
    if (!tweenTarget) tweenTarget = GetComponent<Image>();
}

void GUIButtonScale::ScaleTo(Vector3 scale) {
    // Also covers a call that comes before OnFirstFrame.
    FindTarget();
    if (Enabled() && tweenTarget) Tweens::Scale(tweenTarget->Transform(), scale, duration)->WithEase(Ease::Linear);
}

}  // namespace kage
